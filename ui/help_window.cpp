/*
 * Builds the help page as HTML and shows it in a read-only text browser. The page mixes fixed
 * texts, one table row per chart letter taken from the engine's field table, and the captions of
 * three tables from the main window's design. helpAction ties the F1 shortcut of a given window to
 * a single HelpWindow, which it creates on first use and raises on later uses.
 */
#include "ui/help_window.h"

#include "engine/chart_fields.h"
#include "engine/chart_table.h"
#include "ui/main_window_design.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace orvelle::ui {
namespace {

constexpr std::string_view kTitle = "如何看命盘";
constexpr std::string_view kMenuHeading = "菜单在哪里";
constexpr std::string_view kMenuText =
    "在主窗口任意处单击右键，或按菜单键、Shift+F10，都会打开菜单：复制命盘（Ctrl+C）、"
    "导出报告（Ctrl+E，存为 PDF 或 PNG）、打印（Ctrl+P）、如何看命盘（F1）和关于 Orvelle。"
    "需要命盘的几项，要先推算出命盘才能用。";
constexpr std::string_view kLayoutHeading = "命盘的样子";
constexpr std::string_view kLayoutText =
    "在“输入日期”框里输入八位数字的日期（年月日，如 19851023），按回车或“推算”，"
    "十八个数字便排成一只高脚杯：最上一行是日期拆成的四组数 ab、cd、ef、gh；"
    "下一行是每组两位数字之和 i、j、k、l；再往下是 m 与 n，杯脚里是本元数 o；"
    "杯脚两旁是外围数 s、t 与 u、v，杯脚下面是 p、q，最下面是 r。"
    "每个数字上方的蓝色字母就是它的名字；把鼠标停在数字上，会说明它是怎么算出来的。";
constexpr std::string_view kLettersHeading = "每个字母的意思";
constexpr std::string_view kOuterHeading = "外围数";
constexpr std::string_view kOuterText =
    "外围数围在杯子的外面，看的是人与外界的关系：左边的 s、t 下写着“工作/朋友”，"
    "看工作与朋友；右边的 u、v 下写着“晚年/家庭”，看晚年与家庭。"
    "杯脚下的 p、q 由本元数与 n、m 相加而来，r 又由 p 与 q 相加，是整张命盘最后的归结。";
constexpr std::string_view kRootHeading = "本元数";
constexpr std::string_view kRootText =
    "杯脚里红色的 o 是本元数，由 m 与 n 相加而来，是命盘的主数，看一个人最根本的性格。"
    "点主窗口的“本元数命格”按钮，可读 1 到 9 每个主数的详细分析；导出的报告里也印着"
    "这张命盘本元数的分析。";
constexpr std::string_view kTablesHeading = "五行对照表";
constexpr std::string_view kTablesText =
    "主窗口右上方的两张表把数字对应到五行：左边一张（红字）是常用的对照，"
    "标着“西方”的一张（蓝字）是西方的对照；中间一张列出每一行五行的颜色与形状。"
    "找到本元数所在的那一行，就能看出它属哪一行、对应什么颜色和形状。"
    "下方的按钮给出五行的行业、疾病、相生相克等参考文字。";

// The texts of the tables beside the chart, as the window shows them.
constexpr std::string_view kElementTable = "透明标签26";
constexpr std::string_view kWestElementTable = "透明标签12";
constexpr std::string_view kColourShapeTable = "透明标签28";

// Every piece of text is HTML-escaped before it goes into markup, so characters such as < or & in
// a text show as written instead of being read as tags.
QString escaped(std::string_view text) {
    return toQString(text).toHtmlEscaped();
}

QString section(std::string_view heading, const QString& body) {
    return QStringLiteral("<h3>%1</h3>%2").arg(escaped(heading), body);
}

QString paragraph(std::string_view text) {
    return QStringLiteral("<p>%1</p>").arg(escaped(text));
}

// Every letter of the chart with the words its tooltip starts with.
QString lettersTable() {
    QString rows;
    // The rows follow the order of engine::kChartFieldInfo, so the help page lists the letters in
    // the same order as the engine's table that the tooltips also read.
    for (const engine::ChartFieldInfo& info : engine::kChartFieldInfo) {
        QString description = toQString(engine::describeChartField(info)).toHtmlEscaped();
        // Newlines are replaced only after escaping, because escaping afterwards would turn the
        // inserted <br> tags into visible text.
        description.replace(u'\n', QStringLiteral("<br>"));
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(toQString(info.letter).toHtmlEscaped(), description);
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\">%1</table>").arg(rows);
}

// The caption is looked up by control name in the main window's design. If a table is renamed
// there, this throws logic_error while the page is built, which happens in the HelpWindow
// constructor.
QString tableCaption(std::string_view name) {
    const auto row = std::ranges::find(kMainWindowControls, name, &ControlRow::name);
    if (row == kMainWindowControls.end()) {
        throw std::logic_error("the main window's design lacks a table");
    }
    // The text goes inside <pre> so that the table's columns stay lined up. Each blank line
    // becomes a single newline, and leading and trailing whitespace is trimmed.
    return QStringLiteral("<pre>%1</pre>")
        .arg(toDisplayText(row->caption)
                 .replace(QStringLiteral("\n\n"), QStringLiteral("\n"))
                 .trimmed()
                 .toHtmlEscaped());
}

QString pageHtml() {
    // The three tables sit side by side in one row: the element table, then colour and shape, then
    // the western table.
    const QString tables =
        QStringLiteral("<table><tr><td>%1</td><td>%2</td><td>%3</td></tr></table>")
            .arg(tableCaption(kElementTable), tableCaption(kColourShapeTable),
                 tableCaption(kWestElementTable));
    return section(kMenuHeading, paragraph(kMenuText)) +
           section(kLayoutHeading, paragraph(kLayoutText)) +
           section(kLettersHeading, lettersTable()) +
           section(kOuterHeading, paragraph(kOuterText)) +
           section(kRootHeading, paragraph(kRootText)) +
           section(kTablesHeading, paragraph(kTablesText) + tables);
}

} // namespace

// The Qt::Window flag makes this a top-level window even though it has a parent, and the parent
// still owns it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(toQString(kTitle));
    setObjectName(QStringLiteral("如何看命盘"));
    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("说明"));
    page_->setAccessibleName(toQString(kTitle));
    // With openLinks off, clicking a link in the page does not replace the page with the link's
    // target.
    page_->setOpenLinks(false);
    page_->setHtml(pageHtml());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    resize(520, 560);
}

QString HelpWindow::text() const {
    return page_->toPlainText();
}

QAction* helpAction(QWidget& window) {
    auto* action = new QAction(toQString(kTitle), &window);
    action->setShortcut(QKeySequence::HelpContents);
    action->setShortcutContext(Qt::WindowShortcut);
    // One window each, raised again when asked for again while it is open. It belongs to the
    // window it is opened from, so that a modal window's F1 opens a help window its user can
    // still reach.
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, shown = QPointer<HelpWindow>()]() mutable {
                         // The QPointer becomes null once the window closes and deletes itself, so
                         // the next F1 builds a fresh one. If the window is still open, the
                         // existing one is only shown and raised.
                         if (shown.isNull()) {
                             shown = new HelpWindow(&window);
                             shown->setAttribute(Qt::WA_DeleteOnClose);
                         }
                         shown->show();
                         shown->raise();
                         shown->activateWindow();
                     });
    window.addAction(action);
    return action;
}

} // namespace orvelle::ui
