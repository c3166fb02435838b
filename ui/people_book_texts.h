/*
 * Keeps the people book's user-visible texts as inline QString constants, so every file that
 * includes this header shares one definition of each. The window and the actions read them by
 * name. Where a text has placeholders, each caller fills them in its own order.
 */
#pragma once

#include <QString>

// Every text of the people book's windows and actions, in one place so that another edition
// can replace them together. %1, %2 ... are filled in with QString::arg.
namespace orvelle::ui::book_text {

// The four actions of the main window.
inline const QString kSaveAction = QStringLiteral("保存到人物簿…");
inline const QString kOpenAction = QStringLiteral("人物簿…");
inline const QString kImportAction = QStringLiteral("导入…");
inline const QString kExportAction = QStringLiteral("导出…");

// Titles.
inline const QString kBookTitle = QStringLiteral("人物簿");
inline const QString kSaveTitle = QStringLiteral("保存到人物簿");
inline const QString kImportTitle = QStringLiteral("从 CSV 文件导入人物");
inline const QString kExportTitle = QStringLiteral("把人物簿导出为 CSV 文件");
// The ";;" separates two file dialog filters: CSV files first, then a catch-all entry.
inline const QString kCsvFilter = QStringLiteral("CSV 文件 (*.csv);;所有文件 (*)");
// The name offered in the export dialog before the user picks a folder or types another.
inline const QString kExportFileName = QStringLiteral("人物簿.csv");

// The save dialog.
inline const QString kNameLabel = QStringLiteral("姓名：");
inline const QString kBirthdayLabel = QStringLiteral("生日：");
inline const QString kNoteLabel = QStringLiteral("备注：");
inline const QString kSaveButton = QStringLiteral("保存");
inline const QString kCancelButton = QStringLiteral("取消");
inline const QString kNoChart = QStringLiteral("请先推算一个日期，再把它保存到人物簿。");
// Two arguments, the existing person's name and then the birthday. The "\n" puts the question on a
// line of its own.
inline const QString kDuplicateQuestion =
    QStringLiteral("人物簿中已有“%1”，生日 %2。\n仍然另存一位同名同生日的人物吗？");
inline const QString kKeepBoth = QStringLiteral("两位都保留");
inline const QString kDontSave = QStringLiteral("不保存");

// The book window.
inline const QString kFindLabel = QStringLiteral("查找：");
inline const QString kFindPlaceholder = QStringLiteral("姓名、生日或备注");
inline const QString kFindName = QStringLiteral("查找人物");
inline const QString kListName = QStringLiteral("人物列表");
inline const QString kChartButton = QStringLiteral("推算");
// Accessible names give a screen reader a fuller description than the short button labels. The
// undo button uses its own label for both.
inline const QString kChartButtonName = QStringLiteral("推算所选人物");
inline const QString kDeleteButton = QStringLiteral("删除");
inline const QString kDeleteButtonName = QStringLiteral("删除所选人物");
inline const QString kUndoButton = QStringLiteral("撤销删除");
inline const QString kImportButton = QStringLiteral("导入…");
inline const QString kExportButton = QStringLiteral("导出…");
// updateCount uses this text when no filter hides anyone, with the total as its only argument.
inline const QString kCountAll = QStringLiteral("共 %1 人");
// Shown count first, then the total, so "%1 of %2" reads 12 of 300 when a search leaves 12 rows.
inline const QString kCountShown = QStringLiteral("显示 %1 人，共 %2 人");

// Import and export.
inline const QString kImportDone = QStringLiteral("导入完成：%1");
// The number of people exported first, then the file path.
inline const QString kExportDone = QStringLiteral("已把 %1 人导出到 %2。");

} // namespace orvelle::ui::book_text
