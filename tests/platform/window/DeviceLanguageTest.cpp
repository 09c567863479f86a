/*
 * Checks `DeviceLanguage` against four values of the process's LANG variable, which the test sets
 * itself and writes over again at its end.
 */
#include "platform/window/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Platform {
namespace {

TEST(DeviceLanguageTest, ComesFromTheLocaleWithTheRegionOnlyForChinese) {
    const struct {
        const char* locale;
        std::string code;
    } cases[] = {{"de_DE.UTF-8", "de"}, {"zh_TW.UTF-8", "zh_TW"}, {"pt_BR", "pt"}, {"C.UTF-8", "en"}};
    // Copied into a string, since `setenv` may invalidate the pointer that `getenv` returned.
    const std::string kept = std::getenv("LANG") ? std::getenv("LANG") : "";
    unsetenv("LANGUAGE");
    for (const auto& [locale, code] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(DeviceLanguage(), code) << locale;
    }
    setenv("LANG", kept.c_str(), 1);
}

}  // namespace
}  // namespace Platform
