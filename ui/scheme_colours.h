#pragma once

#include "ui/window_design.h"

#include <array>
#include <span>

// The two colour sets of the designs. The window tables give each control its colour under a
// light desktop scheme; under a dark one every colour is swapped for its dark variant below:
// the same hue, lightened (texts) or darkened (the white grounds of panels and edit boxes) so
// that every text stands at 4.5 : 1 or more against what lies behind it.
namespace orvelle::ui {

enum class ColourScheme { Light, Dark };

// The white ground of panels and edit boxes, and the thin border of the panels.
inline constexpr Rgb kGround = kWhite;
inline constexpr Rgb kPanelBorder{100, 100, 100};

struct SchemeColour {
    Rgb light;
    Rgb dark;
};

// Texts are mixed with white until they reach 4.8 : 1 against a window as light as (64, 64, 64),
// the lightest window colour of the common dark schemes (GNOME's Adwaita dark 50, KDE's Breeze
// Dark about 54, Windows' dark mode 32); against the dark ground of panels and edit boxes they
// stand at 7.2 : 1 or more. Mixing with white keeps each hue: blue stays blue, red stays red.
// clang-format off
inline constexpr auto kDarkVariants = std::to_array<SchemeColour>({
    // light                 dark
    {kBlack,                 {235, 235, 235}}, // text: black turns near-white (13 : 1 on the ground)
    {{0, 0, 255},            {171, 171, 255}}, // chart letters, blue
    {{255, 0, 255},          {255, 128, 255}}, // the fields the user may type into, magenta
    {{255, 0, 0},            {255, 148, 148}}, // the root number and the element table, red
    {{144, 0, 255},          {211, 153, 255}}, // the letter column, purple
    {{88, 48, 224},          {183, 166, 242}}, // the colour-and-shape table, violet
    {{0, 96, 192},           {138, 182, 226}}, // the western element table, blue
    {kGround,                {36, 36, 36}},    // panels and edit boxes: dark, as the scheme's own boxes
    {kPanelBorder,           {128, 128, 128}}, // panel border, 3 : 1 or more against both grounds
});
// clang-format on

constexpr bool hasDarkVariant(Rgb light) {
    for (const SchemeColour& colour : kDarkVariants) {
        if (colour.light == light) {
            return true;
        }
    }
    return false;
}

// Every colour a design uses has a dark variant.
constexpr bool everyColourHasADarkVariant(std::span<const ControlRow> controls) {
    for (const ControlRow& row : controls) {
        if (!hasDarkVariant(row.colour)) {
            return false;
        }
    }
    return true;
}

// The colour as the scheme shows it; stops the program for a colour without a dark variant.
Rgb inScheme(Rgb light, ColourScheme scheme);

} // namespace orvelle::ui
