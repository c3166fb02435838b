// A window whose design lacks a control its code asks for stops at once, naming the control,
// instead of running on with a part missing.
#include "ui/window_builder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace orvelle::ui {
namespace {

TEST(BuiltControls, AMissingControlStopsTheProgramNamingIt) {
    const BuiltControls controls("测试窗口");
    EXPECT_DEATH(controls.get<QLineEdit>("编辑框_生日"),
                 "测试窗口.*has no QLineEdit named \"编辑框_生日\"");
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
    EXPECT_DEATH(controls.get<QLineEdit>("按钮_推算"), "has no QLineEdit named \"按钮_推算\"");
}

} // namespace
} // namespace orvelle::ui
