// A window whose design lacks a control its code asks for stops at once, naming the control,
// instead of running on with a part missing.
#include "ui/window_builder.h"

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#ifdef _WIN32
#include "text/code_page_936.h"

#include <windows.h>
#endif

namespace orvelle::ui {
namespace {

// The text as Qt writes it to stderr: in the system's 8-bit code page, which is UTF-8 on Linux
// and the ANSI code page on Windows. On a Chinese Windows (code page 936) those are the GBK
// bytes, taken from the program's own code page 936 table rather than from Qt; on a Windows
// of another code page a Chinese name may come out as "????".
QByteArray written(std::string_view text) {
#ifdef _WIN32
    if (GetACP() == 936) {
        return QByteArray::fromStdString(orvelle::text::toGbk(text));
    }
#endif
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLocal8Bit();
}

// A pattern matching the text as written.
std::string asWritten(std::string_view text) {
    std::string pattern;
    for (const char c : written(text)) {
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

#ifdef _WIN32
// The suite runs again as on a Chinese Windows (ORVELLE_ANSI_CODE_PAGE=936), where the
// names above must come out in GBK; this makes sure that run did get that code page.
TEST(AnsiCodePage, IsTheOneAskedFor) {
    const char* const asked = std::getenv("ORVELLE_ANSI_CODE_PAGE");
    if (asked == nullptr) {
        GTEST_SKIP() << "no code page asked for";
    }
    EXPECT_EQ(std::to_string(GetACP()), asked);
}
#endif

} // namespace
} // namespace orvelle::ui
