// The baseline of the start-up benchmark: the least a Qt Widgets program with the main window's
// look has to do. One empty window of the main window's fixed client size, and one caption in
// the CJK font the main window uses, so that fontconfig finds and loads that font here too.

#include "ui/main_window_design.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QWidget window;
    window.setFixedSize(orvelle::ui::kMainClientWidth, orvelle::ui::kMainClientHeight);

    QFont cjkFont;
    cjkFont.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC")});
    cjkFont.setPixelSize(12);
    // Owned by the window; CJK characters, so the glyphs really come from the CJK font.
    auto* caption = new QLabel(QStringLiteral("日期"), &window);
    caption->setFont(cjkFont);
    caption->move(8, 8);

    window.show();
    return QApplication::exec();
}
