/// The ways in which an `SOrvelTimeSpan` can be written.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"

#include <map>
#include <string>
#include <string_view>

namespace OrvelEngine {

ENUM(EOrvelTimeSpanNumberType, None = 0, Seconds = 1, Minutes = 2, Hours = 3, Days = 4);

class IOrvelTimeSpanProvider {
public:
    virtual ~IOrvelTimeSpanProvider() = default;

    virtual int MaxDisplayParts() const = 0;
    virtual std::string_view Separator() const = 0;
    /// The text of one part, or an empty one to leave it out. `isLastPart` says that it and all smaller parts are zero.
    virtual std::string ConvertNumberToString(int value, EOrvelTimeSpanNumberType type, bool isLastPart) const = 0;
};

class COrvelTimeSpanProviderBase : public IOrvelTimeSpanProvider {
public:
    std::string_view Separator() const override { return {}; }

    void SetLabel(EOrvelTimeSpanNumberType type, std::string label);
    /// Empty when none is set.
    std::string_view GetLabel(EOrvelTimeSpanNumberType type) const;

protected:
    void SetLetterLabels();
    std::string WithLabel(int value, EOrvelTimeSpanNumberType type) const;

private:
    std::map<EOrvelTimeSpanNumberType, std::string> labels;
};

/// "1h 0m 5s".
class COrvelTimeSpawnProviderDefault : public COrvelTimeSpanProviderBase {
public:
    explicit COrvelTimeSpawnProviderDefault(int maxDisplayParts);

    int MaxDisplayParts() const override { return maxDisplayParts; }
    std::string_view Separator() const override { return " "; }
    std::string ConvertNumberToString(int value, EOrvelTimeSpanNumberType type, bool isLastPart) const override;

private:
    int maxDisplayParts;
};

/// "1h" and "1h 2m", and nothing at all for no time.
class COrvelTimeSpanProviderNoTrailingZeros : public COrvelTimeSpanProviderBase {
public:
    COrvelTimeSpanProviderNoTrailingZeros();

    int MaxDisplayParts() const override { return 2; }
    std::string_view Separator() const override { return " "; }
    std::string ConvertNumberToString(int value, EOrvelTimeSpanNumberType type, bool isLastPart) const override;
};

/// "01:02:05". Whole days are not shown.
class COrvelTimeSpanProviderHMS : public COrvelTimeSpanProviderBase {
public:
    int MaxDisplayParts() const override { return 3; }
    std::string_view Separator() const override { return ":"; }
    std::string ConvertNumberToString(int value, EOrvelTimeSpanNumberType type, bool isLastPart) const override;
};

}  // namespace OrvelEngine
