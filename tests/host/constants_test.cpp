/*
 * Checks the table of named engine constants against lists spelled out here. Families that count
 * up by one are stored as a start value and the names in order, so a member's value follows from
 * its place; names that break the count are listed with their values. The first test looks the
 * names up at run time and then compares totals, which also catches surplus entries. The second
 * pins selected enumerators at compile time, and the third checks the alignments, which have a
 * list of their own.
 */
#include "storyrt/host/constants.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace storyrt::host {
namespace {

/// Members that count up by one from `start`, in the engine's order.
struct Run {
    // Value of the first member. It is not always 0: the run from C_ANY begins at -1, so that C_0
    // is 0 and C_MAX, five places on, is 4.
    int start;
    // The order carries the values: the member at index i stands for start + i, so KB_A, after ten
    // digits and ten KB_KP names, is 20. Inserting, dropping or swapping a name shifts the
    // expected values behind it. A name whose value breaks the count belongs in outliers instead.
    // The views point at string literals, which live as long as the program.
    std::vector<std::string_view> members;
};

// The engine's values, family by family, as its documentation lists them.
// clang-format off
const Run runs[] = {
    // Input.
    {0, {"MB_L_BUTTON", "MB_M_BUTTON", "MB_R_BUTTON"}},
    {0, {"KB_0", "KB_1", "KB_2", "KB_3", "KB_4", "KB_5", "KB_6", "KB_7", "KB_8", "KB_9", "KB_KP0", "KB_KP1", "KB_KP2",
         "KB_KP3", "KB_KP4", "KB_KP5", "KB_KP6", "KB_KP7", "KB_KP8", "KB_KP9", "KB_A", "KB_B", "KB_C", "KB_D", "KB_E",
         "KB_F", "KB_G", "KB_H", "KB_I", "KB_J", "KB_K", "KB_L", "KB_M", "KB_N", "KB_O", "KB_P", "KB_Q", "KB_R", "KB_S",
         "KB_T", "KB_U", "KB_V", "KB_W", "KB_X", "KB_Y", "KB_Z", "KB_LEFT", "KB_UP", "KB_RIGHT", "KB_DOWN", "KB_BKSP",
         "KB_TAB", "KB_RETURN", "KB_ESCAPE", "KB_SPACE", "KB_DELETE", "KB_ENTER", "KB_INSERT", "KB_HOME", "KB_END",
         "KB_PGUP", "KB_PGDN", "KB_TILDE", "KB_F1", "KB_F2", "KB_F3", "KB_F4", "KB_F5", "KB_F6", "KB_F7", "KB_F8",
         "KB_F9", "KB_F10", "KB_F11", "KB_F12"}},
    {0, {"KB_RSHIFT", "KB_LSHIFT", "KB_RCTRL", "KB_LCTRL", "KB_RALT", "KB_LALT", "KB_RCMD", "KB_LCMD"}},
    {-1, {"C_ANY", "C_0", "C_1", "C_2", "C_3", "C_MAX"}},
    {0, {"C_TYPE_UNKNOWN", "C_TYPE_GAMEPAD", "C_TYPE_MOTION", "C_TYPE_MICRO"}},
    {0, {"C_AXIS_LTHUMB_X", "C_AXIS_LTHUMB_Y", "C_AXIS_RTHUMB_X", "C_AXIS_RTHUMB_Y", "C_AXIS_TOUCHPAD_X",
         "C_AXIS_TOUCHPAD_Y", "C_AXIS_TRIGGER_L", "C_AXIS_TRIGGER_R", "C_AXIS_MAX"}},
    {0, {"C_BUTTON_A", "C_BUTTON_B", "C_BUTTON_X", "C_BUTTON_Y", "C_BUTTON_TL1", "C_BUTTON_TL2", "C_BUTTON_TL3",
         "C_BUTTON_TR1", "C_BUTTON_TR2", "C_BUTTON_TR3", "C_BUTTON_LTHUMB", "C_BUTTON_RTHUMB", "C_BUTTON_START",
         "C_BUTTON_SELECT", "C_BUTTON_MENU", "C_BUTTON_HOME", "C_BUTTON_BACK", "C_BUTTON_DPAD_UP", "C_BUTTON_DPAD_DOWN",
         "C_BUTTON_DPAD_LEFT", "C_BUTTON_DPAD_RIGHT", "C_BUTTON_GRIP", "C_BUTTON_TOUCHPAD", "C_BUTTON_MAX"}},
    {0, {"DEVICE_ORIENATION_0", "DEVICE_ORIENATION_90", "DEVICE_ORIENATION_180", "DEVICE_ORIENATION_270"}},
    {0, {"TOUCH_BEGIN", "TOUCH_MOVED", "TOUCH_STATIONARY", "TOUCH_END", "TOUCH_CANCELED"}},
    // Graphics.
    {0, {"PF_R8", "PF_R8_SNORM", "PF_R16F", "PF_R32F", "PF_R8UI", "PF_R8I", "PF_R16UI", "PF_R16I", "PF_R32UI",
         "PF_R32I", "PF_RG8", "PF_RG8_SNORM", "PF_RG16F", "PF_RG32F", "PF_RG8UI", "PF_RG8I", "PF_RG16UI", "PF_RG16I",
         "PF_RG32UI", "PF_RG32I", "PF_RGB8", "PF_SRGB8", "PF_RGB565", "PF_RGB8_SNORM", "PF_R11F_G11F_B10F",
         "PF_RGB9_E5", "PF_RGB16F", "PF_RGB32F", "PF_RGB8UI", "PF_RGB8I", "PF_RGB16UI", "PF_RGB16I", "PF_RGB32UI",
         "PF_RGB32I", "PF_RGBA8", "PF_SRGB8_ALPHA8", "PF_RGBA8_SNORM", "PF_RGB5_A1", "PF_RGBA4", "PF_RGB10_A2",
         "PF_RGBA16F", "PF_RGBA32F", "PF_RGBA8UI", "PF_RGBA8I", "PF_RGB10_A2UI", "PF_RGBA16UI", "PF_RGBA16I",
         "PF_RGBA32UI", "PF_RGBA32I", "PF_DEPTH16", "PF_DEPTH24", "PF_DEPTH32F", "PF_DEPTH24_STENCIL8",
         "PF_DEPTH32F_STENCIL8", "PF_ETC1_RGB8", "PF_ATC_RGB", "PF_ATC_RGBA_EXPLICIT_ALPHA",
         "PF_ATC_RGBA_INTERPOLATED_ALPHA", "PF_DXT1", "PF_DXT3", "PF_DXT5", "PF_LATC1", "PF_LATC1_SIGNED", "PF_LATC2",
         "PF_LATC2_SIGNED"}},
    {0, {"RTA_COLOR0", "RTA_COLOR1", "RTA_COLOR2", "RTA_COLOR3", "RTA_DEPTH", "RTA_DEPTH_STENCIL"}},
    {0, {"RTF_NULL", "RTF_TEXTURE2D", "RTF_CUBEMAP", "RTF_RENDERBUFFER", "RTF_RENDERBUFFER_MULTISAMPLE"}},
    {1, {"VF_MAIN_VIEW", "VF_FINAL_RENDER"}},
    {0, {"FOG_LINEAR", "FOG_EXP", "FOG_EXP2"}},
    {0, {"PIB_RENDER", "PIB_EFFECT", "PIB_LAST_EFFECT", "PIB_TEXTURE", "PIB_RENDER_TARGET"}},
    {0, {"RGIB_RENDER", "RGIB_EFFECT", "RGIB_LAST_EFFECT", "RGIB_TEXTURE", "RGIB_RENDER_TARGET", "RGIB_RENDER_VIEW",
         "RGIB_RENDER_NODE"}},
    {0, {"RN_SCENE", "RN_IMAGE"}},
    {0, {"ESAM_WRAP", "ESAM_CLAMP"}},
    {0, {"ESFM_NEAREST", "ESFM_LINEAR"}},
    // Devices, scenes and particles.
    {0, {"DT_HHD", "DT_HMD", "DT_360", "DT_MAX"}},
    {0, {"CDT_BOOL32", "CDT_INT32", "CDT_REAL", "CDT_VECTOR2", "CDT_VECTOR3", "CDT_VECTOR4", "CDT_QUATERNION"}},
    {0, {"LT_DIRECTIONAL", "LT_POINT", "LT_SPOT", "LT_AMBIENT", "LT_PERSP_PROJECTOR", "LT_ORTHO_PROJECTOR"}},
    {0, {"ST_ACCELEROMETER", "ST_MAGNETIC_FIELD", "ST_ORIENTATION", "ST_GYROSCOPE", "ST_LIGHT", "ST_PRESSURE",
         "ST_TEMPERATURE", "ST_PROXIMITY", "ST_GRAVITY", "ST_LINEAR_ACCEL", "ST_ROTATION_VECTOR", "ST_REL_HUMIDITY"}},
    {0, {"MT_TEXTURE", "MT_FLIPBOOK", "MT_VIDEO", "MT_RAW"}},
    {0, {"MTT_TEXTURE", "MTT_FLIPBOOK", "MTT_VIDEO", "MTT_RAW"}},
    {0, {"ET_BOX", "ET_SPHERE", "ET_HEMISPHERE", "ET_LINE", "ET_CYLINDER", "ET_PIPE", "ET_MAP"}},
    {0, {"PL_INSIDE", "PL_SURFACE_ONLY"}},
    {0, {"VD_OMNI", "VD_SURFACE_NORMAL", "VD_SPECIFIED"}},
    {0, {"CT_PLANE"}},
    {0, {"EC_NONE", "EC_FIELD", "EC_CURVE"}},
    // Audio emitters and sounds.
    {0, {"MEMITTERTYPE_2D", "MEMITTERTYPE_3D", "MEMITTERTYPE_SURROUND", "MEMITTERTYPE_QUAD", "MEMITTERTYPE_STEREO"}},
    {0, {"ERolloffCurve_None", "ERolloffCurve_Linear", "ERolloffCurve_PowerPreserving", "ERolloffCurve_SShape",
         "ERolloffCurve_Exponential"}},
    {0, {"MEMITRP_2D_PANPOS_ENABLED", "MEMITRP_2D_LINEAR_DIST_MIN", "MEMITRP_2D_LINEAR_DIST_MAX",
         "MEMITRP_2D_LINEAR_VAL_AT_MIN", "MEMITRP_2D_LINEAR_VAL_AT_MAX", "MEMITRP_2D_LINEAR_CURVE",
         "MEMITRP_2D_ANGULAR_ANGLE_MIN", "MEMITRP_2D_ANGULAR_ANGLE_MAX", "MEMITRP_2D_ANGULAR_VAL_AT_MIN",
         "MEMITRP_2D_ANGULAR_VAL_AT_MAX", "MEMITRP_2D_ANGULAR_CURVE", "MEMITRP_2D_REVERB_WETDRY_MIX",
         "MEMITRP_3DMOSIM_ViscosityOn", "MEMITRP_3DMOSIM_ViscosityDistMin", "MEMITRP_3DMOSIM_ViscosityDistMax",
         "MEMITRP_3DMOSIM_ViscosityExpWeight", "MEMITRP_3DMOSIM_ViscosityBendPos", "MEMITRP_3DMOSIM_ViscosityOffset",
         "MEMITRP_3DMOSIM_ViscosityScale", "MEMITRP_3DMOSIM_AttenuationOn", "MEMITRP_3DMOSIM_AttenuationDistMin",
         "MEMITRP_3DMOSIM_AttenuationDistMax", "MEMITRP_3DMOSIM_AttenuationExpWeight",
         "MEMITRP_3DMOSIM_AttenuationBendPos", "MEMITRP_3DMOSIM_AttenuationOffset", "MEMITRP_3DMOSIM_AttenuationScale",
         "MEMITRP_3DMOSIM_DopplerOn", "MEMITRP_3DMOSIM_DopplerDistMin", "MEMITRP_3DMOSIM_DopplerDistMax",
         "MEMITRP_3DMOSIM_DopplerDistExpWeight", "MEMITRP_3DMOSIM_DopplerDistBendPos",
         "MEMITRP_3DMOSIM_DopplerDistOffset", "MEMITRP_3DMOSIM_DopplerDistScale", "MEMITRP_3DMOSIM_DopplerVelocityMin",
         "MEMITRP_3DMOSIM_DopplerVelocityMax", "MEMITRP_3DMOSIM_DopplerVelocityExpWeight",
         "MEMITRP_3DMOSIM_DopplerVelocityBendPos", "MEMITRP_3DMOSIM_DopplerVelocityOffset",
         "MEMITRP_3DMOSIM_DopplerVelocityScale", "MEMITRP_3DMOSIM_PhaseOn", "MEMITRP_3DMOSIM_PhaseDelay",
         "MEMITRP_3DMOSIM_PhaseWetMix", "MEMITRP_3DMOSIM_ReverbOn", "MEMITRP_3DMOSIM_ReverbMinDist",
         "MEMITRP_3DMOSIM_ReverbMaxDist", "MEMITRP_3DMOSIM_ReverbDecayTime", "MEMITRP_3D_PANPOS_ENABLED",
         "MEMITRP_3D_LINEAR_DIST_MIN", "MEMITRP_3D_LINEAR_DIST_MAX", "MEMITRP_3D_LINEAR_VAL_AT_MIN",
         "MEMITRP_3D_LINEAR_VAL_AT_MAX", "MEMITRP_3D_LINEAR_CURVE", "MEMITRP_3D_ANGULAR_ANGLE_MIN",
         "MEMITRP_3D_ANGULAR_ANGLE_MAX", "MEMITRP_3D_ANGULAR_VAL_AT_MIN", "MEMITRP_3D_ANGULAR_VAL_AT_MAX",
         "MEMITRP_3D_ANGULAR_CURVE", "MEMITRP_3D_REVERB_WETDRY_MIX", "MEMITRP_3D_HRTF_BYPASS",
         "MEMITRP_OCCLUSION_ENABLED", "MEMITRP_SURROUND_OCCLUSION_ENABLED", "MEMITRP_SURROUND_LINEAR_DIST_MIN",
         "MEMITRP_SURROUND_LINEAR_DIST_MAX", "MEMITRP_SURROUND_LINEAR_VAL_AT_MIN", "MEMITRP_SURROUND_LINEAR_VAL_AT_MAX",
         "MEMITRP_SURROUND_LINEAR_CURVE", "MEMITRP_SURROUND_ANGULAR_ANGLE_MIN", "MEMITRP_SURROUND_ANGULAR_ANGLE_MAX",
         "MEMITRP_SURROUND_ANGULAR_VAL_AT_MIN", "MEMITRP_SURROUND_ANGULAR_VAL_AT_MAX", "MEMITRP_SURROUND_ANGULAR_CURVE",
         "MEMITRP_QUAD_ANGULAR_ANGLE_MIN", "MEMITRP_QUAD_ANGULAR_ANGLE_MAX", "MEMITRP_QUAD_ANGULAR_VAL_AT_MIN",
         "MEMITRP_QUAD_ANGULAR_VAL_AT_MAX", "MEMITRP_QUAD_ANGULAR_CURVE", "MEMITRP_QUAD_REVERB_WETDRY_MIX",
         "MEMITRP_STEREO_REVERB_WETDRY_MIX", "MEMITRP_SURROUND_HRTF_BYPASS", "MEMITRP_OCCLUSION_FORCED",
         "MEMITRP_SURROUND_OCCLUSION_FORCED"}},
    {0, {"ROOM_MATERIAL_TRANSPARENT", "ROOM_MATERIAL_ACOUSTICCEILINGTILES", "ROOM_MATERIAL_BRICKBARE",
         "ROOM_MATERIAL_BRICKPAINTED", "ROOM_MATERIAL_CONCRETEBLOCKCOARSE", "ROOM_MATERIAL_CONCRETEBLOCKPAINTED",
         "ROOM_MATERIAL_CURTAINHEAVY", "ROOM_MATERIAL_FIBERGLASSINSULATION", "ROOM_MATERIAL_GLASSTHIN",
         "ROOM_MATERIAL_GLASSTHICK", "ROOM_MATERIAL_GRASS", "ROOM_MATERIAL_LINOLEUMONCONCRETE", "ROOM_MATERIAL_MARBLE",
         "ROOM_MATERIAL_METAL", "ROOM_MATERIAL_PARQUETONCONCRETE", "ROOM_MATERIAL_PLASTERROUGH",
         "ROOM_MATERIAL_PLASTERSMOOTH", "ROOM_MATERIAL_PLYWOODPANEL", "ROOM_MATERIAL_POLISHEDCONCRETEORTILE",
         "ROOM_MATERIAL_SHEETROCK", "ROOM_MATERIAL_WATERORICESURFACE", "ROOM_MATERIAL_WOODCEILING",
         "ROOM_MATERIAL_WOODPANEL", "ROOM_MATERIAL_UNIFORM"}},
    {1, {"ATTEN_TYPE", "ATTEN_MIN_RANGE", "ATTEN_MAX_RANGE", "ATTEN_AT_MIN_VALUE", "ATTEN_AT_MAX_VALUE"}},
    {1, {"MOSIM_ENABLE", "MOSIM_DIST_MIN", "MOSIM_DIST_MAX", "MOSIM_DIST_EXP_WEIGHT", "MOSIM_DIST_BEND_POS",
         "MOSIM_DIST_OFFSET", "MOSIM_DIST_SCALE", "MOSIM_VEL_MIN", "MOSIM_VEL_MAX", "MOSIM_VEL_EXP_WEIGHT",
         "MOSIM_VEL_BEND_POS", "MOSIM_VEL_OFFSET", "MOSIM_VEL_SCALE"}},
    {2, {"MOSIM_DELAY", "MOSIM_WETMIX"}},
    {4, {"MOSIM_DECAY_TIME"}},
    {0, {"PS_STOPPED", "PS_PAUSED", "PS_PLAYING"}},
    // Camera platforms and triggers.
    {0, {"ORIENTATION_MODE_SENSOR_ONLY", "ORIENTATION_MODE_PLATFOR_SENSOR", "ORIENTATION_MODE_PLATFORM_ONLY"}},
    {1, {"IQUERY_TYPE_RAY", "IQUERY_TYPE_FRUSTUM", "IQUERY_TYPE_SPHERE", "IQUERY_TYPE_CONE", "IQUERY_TYPE_VIEW",
         "IQUERY_TYPE_CONVEX_HULL"}},
};
// clang-format on

/// The members whose values do not follow from their neighbours.
const Constant outliers[] = {
    {"VF_DEBUG_VIEW", 1},     {"SCF_SKINNING", 1},  {"SCF_OSD", 2},          {"SCF_LIGHTING", 4},     {"DT_FIRST", 0},
    {"FT_CONSTANT_FORCE", 0}, {"FT_TURBULENCE", 1}, {"FT_TURBULENCE_3D", 1}, {"FT_TURBULENCE_2D", 2}, {"FT_BOBBER", 3},
};

// A name is checked in one of two ways, by its place in a run or by its own value in outliers, and
// both lists together must match the table in size. A new constant therefore has to be entered
// here as well, or the totals differ.
TEST(Constants, EveryNameHasTheEnginesValueAndThereAreNoOthers) {
    std::size_t count = std::size(outliers);
    for (const auto& [start, members] : runs) {
        // The cast to int keeps i signed. start can be -1, and adding an unsigned index to it
        // would give a huge number instead of -1.
        for (int i = 0; i < static_cast<int>(members.size()); ++i) {
            // findConstant() returns an optional, so a missing name is unequal to any number and
            // fails here too, even where 0 is expected. The name is printed because the numbers
            // alone would not tell which family is off.
            EXPECT_EQ(findConstant(members[i]), start + i) << members[i];
        }
        count += members.size();
    }
    // Names here share a value with a neighbour or skip some: FT_TURBULENCE and FT_TURBULENCE_3D
    // are both 1, and SCF_LIGHTING is 4 right after SCF_OSD with 2.
    for (const auto& [name, value] : outliers) EXPECT_EQ(findConstant(name), value) << name;
    // With the listed names all found above, an equal total means that the table has no entry that
    // is absent here. This needs a name to be listed just once: one in both a run and outliers
    // would be counted twice.
    EXPECT_EQ(constants().size(), count);
    // KB_F12 ends its run at 74. The name after it must give no value, not 75.
    EXPECT_EQ(findConstant("KB_F13"), std::nullopt);
}

// The table is searched by text, whereas C++ code uses the enumerators, so the two have to be held
// together. The static_asserts stop the build when one of the chosen enumerators is off. Fixing
// both ends of a stretch guards what lies between: with KB_A at 20 and KB_Z at 45, no letter can
// be added or dropped unnoticed while they count up by one.
TEST(Constants, EnumeratorsAgreeWithTheirNames) {
    static_assert(KB_A == 20 && KB_Z == 45 && KB_BKSP == 50 && KB_TILDE == 62 && KB_F1 == 63 && KB_F12 == 74);
    // C_MAX is 4 although its run has six names, since that run starts at -1. C_BUTTON_MAX is 23,
    // the number of buttons before it.
    static_assert(KB_LCTRL == 3 && C_ANY == -1 && C_MAX == 4 && C_BUTTON_MENU == 14 && C_BUTTON_MAX == 23);
    static_assert(PF_RG8 == 10 && PF_RGBA8 == 34 && PF_DEPTH24_STENCIL8 == 52 && PF_LATC2_SIGNED == 64);
    static_assert(VF_MAIN_VIEW == 1 && VF_DEBUG_VIEW == VF_MAIN_VIEW && DT_FIRST == DT_HHD && DT_MAX == 3);
    // The MOSIM runs reuse numbers: MOSIM_DELAY starts its own run at 2, where the longer one has
    // MOSIM_DIST_MIN, and MOSIM_DECAY_TIME is 4 like MOSIM_DIST_EXP_WEIGHT. A value alone thus
    // does not identify a name.
    static_assert(MOSIM_DELAY == MOSIM_DIST_MIN && MOSIM_DECAY_TIME == MOSIM_DIST_EXP_WEIGHT);
    static_assert(MEMITRP_3D_HRTF_BYPASS == 58 && MEMITRP_SURROUND_OCCLUSION_FORCED == 80);
    // This name is next to last in a run that ends at 80, so text and enumerator must both give
    // 79.
    EXPECT_EQ(findConstant("MEMITRP_OCCLUSION_FORCED"), MEMITRP_OCCLUSION_FORCED);
}

// The nine places form a grid read row by row, so a value is row * 3 + column: center is 1 * 3 + 1
// = 4 and bottom_right is 2 * 3 + 2 = 8.
TEST(Constants, AlignmentsRunFromTopLeftToBottomRight) {
    const std::string_view names[] = {"top_left",     "top",         "top_right", "center_left", "center",
                                      "center_right", "bottom_left", "bottom",    "bottom_right"};
    // A failed size check has to end the test here: with fewer entries the loop below would read
    // past the end of alignments().
    ASSERT_EQ(alignments().size(), std::size(names));
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        EXPECT_EQ(alignments()[i].name, names[i]);
        // The value must equal the index, so that an alignment's number also finds its entry in
        // the list.
        EXPECT_EQ(alignments()[i].value, i);
    }
}

}  // namespace
}  // namespace storyrt::host
