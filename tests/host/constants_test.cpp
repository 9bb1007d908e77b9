#include "storyrt/host/constants.hpp"

#include <gtest/gtest.h>

namespace storyrt::host {
namespace {

TEST(Constants, NamesAndEnumeratorsHaveTheEnginesValues) {
    struct Case {
        const char* name;
        int enumerator;
        int value;
    };
    const Case cases[] = {
        {"KB_A", KB_A, 20},
        {"KB_F5", KB_F5, 67},
        {"KB_F12", KB_F12, 74},
        {"KB_LCTRL", KB_LCTRL, 3},
        {"C_ANY", C_ANY, -1},
        {"C_MAX", C_MAX, 4},
        {"C_BUTTON_MENU", C_BUTTON_MENU, 14},
        {"PF_RGBA8", PF_RGBA8, 34},
        {"PF_LATC2_SIGNED", PF_LATC2_SIGNED, 64},
        {"VF_FINAL_RENDER", VF_FINAL_RENDER, 2},
        {"SCF_LIGHTING", SCF_LIGHTING, 4},
        {"DT_FIRST", DT_FIRST, 0},
        {"MTT_RAW", MTT_RAW, 3},
        {"FT_TURBULENCE_3D", FT_TURBULENCE_3D, 1},
        {"FT_BOBBER", FT_BOBBER, 3},
    };
    for (const auto& constant : cases) {
        EXPECT_EQ(constant.enumerator, constant.value) << constant.name;
        EXPECT_EQ(findConstant(constant.name), constant.value) << constant.name;
    }
    EXPECT_EQ(findConstant("KB_F13"), std::nullopt);

    ASSERT_EQ(alignments().size(), 9u);
    EXPECT_EQ(alignments()[4].name, "center");
    EXPECT_EQ(alignments()[4].value, 4);
}

}  // namespace
}  // namespace storyrt::host
