/*
 * Builds one fixed dark palette that the colour-scheme tests hand to QApplication::setPalette to
 * stand in for a dark desktop scheme, and compare against the light palette saved at start-up.
 */
#pragma once

#include <QColor>
#include <QPalette>

namespace orvelle::test {

// The palette Qt's GTK 3 platform theme reports for GNOME's Adwaita dark style
// (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark), in every colour group.
inline QPalette adwaitaDark() {
    // Roles not set below, such as Link, keep what a default-constructed QPalette holds.
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, QColor colour) {
        // QPalette::All fills the active, inactive and disabled groups in one call, so disabled
        // controls get the same colours as enabled ones.
        palette.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, QColor(50, 50, 50));
    set(QPalette::WindowText, QColor(240, 240, 240));
    set(QPalette::Base, QColor(36, 36, 36));
    set(QPalette::AlternateBase, QColor(43, 43, 43));
    set(QPalette::Text, QColor(240, 240, 240));
    set(QPalette::PlaceholderText, QColor(240, 240, 240));
    set(QPalette::Button, QColor(50, 50, 50));
    set(QPalette::ButtonText, QColor(240, 240, 240));
    set(QPalette::BrightText, QColor(75, 75, 75));
    set(QPalette::Light, QColor(75, 75, 75));
    set(QPalette::Midlight, QColor(42, 42, 42));
    set(QPalette::Mid, QColor(38, 38, 38));
    set(QPalette::Dark, QColor(33, 33, 33));
    set(QPalette::Shadow, QColor(25, 25, 25));
    set(QPalette::Highlight, QColor(48, 140, 198));
    set(QPalette::HighlightedText, QColor(240, 240, 240));
    set(QPalette::ToolTipBase, QColor(255, 255, 220));
    set(QPalette::ToolTipText, QColor(0, 0, 0));
    return palette;
}

} // namespace orvelle::test
