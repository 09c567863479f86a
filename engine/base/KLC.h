/// The four strings of the cipher, which client and server share. They are settings of the data folder, in
/// cipher.json readable by its owner alone, and are made at random where there are none yet.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Fields.h"

#include <filesystem>
#include <string>

namespace OrvelEngine {

class KLC {
public:
    /// Those of the current data folder, read once per folder.
    static const KLC& Instance();
    /// Makes the file when it is missing. Throws `DataError` for a damaged one, and `std::system_error`.
    static KLC Load(const std::filesystem::path& folder);

    const std::string& R1() const { return r1; }
    const std::string& R2() const { return r2; }
    const std::string& R3() const { return r3; }
    const std::string& R4() const { return r4; }

    std::string r1;
    std::string r2;
    std::string r3;
    std::string r4;
    FIELDS(r1, r2, r3, r4)
};

}  // namespace OrvelEngine
