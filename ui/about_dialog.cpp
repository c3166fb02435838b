/*
 * Builds the About box once, at construction: a heading with the name and the build's version
 * text, a description, a licence note and a tab for each entry of kLicenceTexts, stacked in one
 * vertical layout. Every child is parented to the dialog or its tab widget, so Qt deletes them
 * with it.
 */
#include "ui/about_dialog.h"

#include "ui/licence_texts.h"
#include "ui/qt_text.h"

#include <orvelle_version.h>

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string_view>

namespace orvelle::ui {
namespace {

constexpr std::string_view kTitle = "关于 Orvelle";
constexpr std::string_view kName = "Orvelle";
constexpr std::string_view kVersion = "版本 ";
constexpr std::string_view kDescription = "输入生日，推算圣杯模型命盘，并查看各数字的解读。";
constexpr std::string_view kLicence =
    "本程序以 MIT 许可证发布；随附的第三方软件各按其许可证发布，全文见下。";

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(toQString(kTitle));
    setObjectName(QStringLiteral("关于"));

    auto* heading = new QLabel(
        QStringLiteral("<b>%1</b> %2%3")
            .arg(toQString(kName), toQString(kVersion), QStringLiteral(ORVELLE_VERSION_TEXT)),
        this);
    auto* description = new QLabel(toQString(kDescription), this);
    auto* licence = new QLabel(toQString(kLicence), this);
    licence->setWordWrap(true);

    // One tab per licence, its text as shipped, in a fixed-width font so that its layout holds.
    auto* texts = new QTabWidget(this);
    texts->setAccessibleName(toQString(kTitle));
    // Tabs follow the order of kLicenceTexts, and each tab's label and accessible name are the
    // entry's name.
    for (const LicenceText& entry : kLicenceTexts) {
        auto* text = new QPlainTextEdit(texts);
        text->setReadOnly(true);
        text->setPlainText(toQString(entry.text));
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text->setAccessibleName(toQString(entry.name));
        texts->addTab(text, toQString(entry.name));
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(description);
    layout->addWidget(licence);
    // Stretch factor 1 gives the tab widget all extra height as the dialog grows, while the three
    // labels above keep their size.
    layout->addWidget(texts, 1);
    resize(640, 480);
}

} // namespace orvelle::ui
