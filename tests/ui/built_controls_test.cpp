// A window whose design lacks a control its code asks for stops at once, naming the control,
// instead of running on with a part missing.
#include "ui/window_builder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace orvelle::ui {
namespace {

// A pattern matching the text as Qt writes it to stderr: in the system's 8-bit code page, which
// is UTF-8 on Linux and the ANSI code page on Windows (where a name may come out as "????").
std::string asWritten(std::string_view text) {
    std::string pattern;
    for (const char c :
         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLocal8Bit()) {
        if (std::string_view("^$.*+?()[]{}|\\").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

TEST(BuiltControls, AMissingControlStopsTheProgramNamingIt) {
    const BuiltControls controls("测试窗口");
    EXPECT_DEATH(controls.get<QLineEdit>("编辑框_生日"), asWritten("测试窗口") +
                                                             ".*has no QLineEdit named \"" +
                                                             asWritten("编辑框_生日") + "\"");
}

TEST(BuiltControls, AControlOfAnotherTypeStopsTheProgram) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "built_controls_test";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);
    QPushButton button;
    BuiltControls controls("测试窗口");
    controls.add("按钮_推算", button);
    EXPECT_EQ(&controls.get<QPushButton>("按钮_推算"), &button);
    EXPECT_DEATH(controls.get<QLineEdit>("按钮_推算"),
                 "has no QLineEdit named \"" + asWritten("按钮_推算") + "\"");
}

} // namespace
} // namespace orvelle::ui
