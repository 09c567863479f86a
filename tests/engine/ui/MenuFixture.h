/// A stage with English texts and a way to add other languages, for the menus and texts of the engine library.
#pragma once

#include "engine/ui/CTranslation.h"
#include "platform/assets/TextAsset.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {

class CMenuFixture : public Testing::StageTest {
protected:
    CMenuFixture() {
        AddLanguage("en", {{"Menu.Title", "Title"},
                           {"Menu.Close", "Close"},
                           {"Menu.Greeting", "Hello {0}"},
                           {"Loop.One", "One"},
                           {"Loop.Two", "Two"}});
    }

    /// As the content builder writes it.
    void AddLanguage(const std::string& code, const std::vector<std::pair<std::string, std::string>>& texts) {
        auto file = std::make_shared<TextAsset>();
        for (const auto& [key, text] : texts)
            file->text += fmt::format("\"{}\":\"\":\"\":\"{}\"\n", key, text);
        assets.Put(TextAsset::kind, "Localizations/" + code, file);
    }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
};

}  // namespace OrvelEngine
