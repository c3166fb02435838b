/*
 * Builds a 12-pixel regular font that prefers the Chinese faces, and adds those faces as fallbacks
 * to the application's default font.
 */
#include "ui/yahei_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>

namespace orvelle::ui {

QFont yaheiFont() {
    QFont font;
    font.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void installApplicationFont() {
    QFont font = QApplication::font();
    // The resolved default family stays first, so text it covers keeps that face; the Chinese
    // faces only supply the characters it lacks.
    font.setFamilies(
        {QFontInfo(font).family(), QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
}

} // namespace orvelle::ui
