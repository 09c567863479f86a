/*
 * Declares enums through macros and checks that names, values and parsing follow the declarations.
 * Plain enums print a single name, while flag enums can also be spelled as a list.
 */
#include "platform/base/Enum.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

ENUM(EFruit, None = -1, Apple, Pear,  // a comment, with a comma
     Plum = 100, Quince, Favourite = Pear);
FLAGS_ENUM(EWays, None = 0, Sea = 1, Air = 2, Rail = 4, Wet = Sea | Air);

struct Basket {
    NESTED_ENUM(ESize, Small, Large);
};

TEST(Enum, NamesFollowTheDeclaration) {
    using enum EFruit;
    EXPECT_THAT(EnumValues<EFruit>(), testing::ElementsAre(None, Apple, Pear, Plum, Quince, Favourite));
    // Favourite shares the value 1 with Pear, and the name declared first wins. A value without a
    // name prints as its number.
    EXPECT_EQ(fmt::format("{} {} {} {}", Quince, Favourite, EFruit{7}, Basket::ESize::Large), "Quince Pear 7 Large");
    EXPECT_EQ(ParseEnum<EFruit>("Plum"), Plum);
    EXPECT_EQ(ParseEnum<EFruit>("plum"), std::nullopt);
    EXPECT_EQ(ParseEnum<EFruit>("Apple, Pear"), std::nullopt);
    EXPECT_FALSE(IsDefined(EFruit{7}));
}

TEST(Enum, SetsOfBitsAreSpelledOut) {
    EXPECT_EQ(EnumName(EWays::Sea | EWays::Air), "Wet");
    EXPECT_EQ(EnumName(EWays::Sea | EWays::Rail), "Sea, Rail");
    // 9 is Sea plus a bit of 8 that has no name, so the whole value stays a number.
    EXPECT_EQ(EnumName(EWays{9}), "9");
    EXPECT_EQ(ParseEnum<EWays>("Sea, Rail"), EWays{5});
    EXPECT_FALSE(HasFlag(EWays::Sea, EWays::Wet));
    EXPECT_TRUE(HasAnyFlag(EWays::Sea, EWays::Wet));
}

}  // namespace
}  // namespace Platform
