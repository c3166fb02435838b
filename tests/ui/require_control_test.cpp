// A window whose design lacks a control its code asks for stops at once, naming the control,
// instead of running on with a part missing.
#include "ui/window_builder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <array>
#include <memory>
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

// A window titled as a design titles it, with one button named as a design names it.
class RequireControl : public testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_.data());
    }
    static void TearDownTestSuite() { application_.reset(); }

    RequireControl() {
        window_.setWindowTitle(QStringLiteral("测试窗口"));
        button_.setObjectName(QStringLiteral("按钮_推算"));
    }

    QWidget window_;
    QPushButton button_{&window_};

private:
    static inline int argc_ = 1;
    static inline char name_[] = "require_control_test";
    static inline std::array<char*, 2> argv_ = {name_, nullptr};
    static inline std::unique_ptr<QApplication> application_;
};

TEST_F(RequireControl, FindsTheControlOfThatNameAndType) {
    EXPECT_EQ(&requireControl<QPushButton>(window_, "按钮_推算"), &button_);
    EXPECT_EQ(&requireControl<QWidget>(window_, "按钮_推算"), &button_);
}

TEST_F(RequireControl, AMissingControlStopsTheProgramNamingIt) {
    EXPECT_DEATH(requireControl<QLineEdit>(window_, "编辑框_生日"),
                 asWritten("测试窗口") + ".*has no QLineEdit named \"" + asWritten("编辑框_生日") +
                     "\"");
}

TEST_F(RequireControl, AControlOfAnotherTypeStopsTheProgram) {
    EXPECT_DEATH(requireControl<QLineEdit>(window_, "按钮_推算"),
                 "has no QLineEdit named \"" + asWritten("按钮_推算") + "\"");
}

} // namespace
} // namespace orvelle::ui
