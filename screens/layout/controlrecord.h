// A screen described as data: one record per control, read by one generic builder.
#pragma once

#include "heredite.h"

#include <span>
#include <string_view>

namespace brassolie {

enum class ControlKind : std::uint8_t {
    Label,     // opaque text label
    ClickZone, // transparent, tooltip, reacts to clicks only while enabled
    Picture,   // borderless picture exactly its rectangle's size
    Button,    // 32 x 32 icon centred on its back colour, tooltip
    Panel,     // framed panel with a caption set into its top frame line
    Outline,   // thin black rectangle, transparent inside
};

enum class Align : std::uint8_t { Center, Left };
enum class Pointer : std::uint8_t { Arrow, NoDrop };

inline constexpr Couleur kNoColour = 0xFFFFFFFFu;

// The recap panel of both family screens: container of the recap's controls and their hover group.
inline constexpr std::string_view kRecapPanel = "FrmRecap";

struct FontStyle {
    double points = 8.25; // 8.25, 9.75 or 12
    bool bold = true;
    bool italic = false;
};

struct ControlRecord {
    std::string_view name{};              // objectName
    ControlKind kind = ControlKind::Label;
    std::string_view container{};         // "" = the window's client area, else a Panel or Picture name
    int x = 0, y = 0, w = 0, h = 0;     // relative to the container
    std::string_view caption{};           // UTF-8, exact
    std::string_view tooltip{};           // UTF-8, exact
    std::string_view description{};       // what a screen reader adds after the name ("" = made by the screen)
    std::string_view picture{};           // asset name (assets/<picture>.svg) for pictures and buttons
    Couleur back = kNoColour;
    Couleur fore = kNoColour;
    Couleur hover = kNoColour;          // buttons: colour while highlighted
    std::string_view hoverGroup{};        // buttons: "" = restored by the window background, else a panel name
    FontStyle font{};
    Align align = Align::Center;
    bool border = false;
    bool wordWrap = true;
    bool visible = true;
    bool enabled = true;
    Pointer pointer = Pointer::Arrow;
};

// Controls are listed in stacking order, bottom first: a later control lies above an earlier
// one of the same container. A container is listed before its children.
struct ScreenLayout {
    std::string_view name{};       // "FrmParents1"
    std::string_view background{}; // asset name of the 800 x 600 background
    std::span<const ControlRecord> controls;
};

const ScreenLayout& familyLayout(const Famille& famille);

} // namespace brassolie
