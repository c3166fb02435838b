#pragma once

#include <QString>

// Every text of the people book that a user reads, in one place so that another edition can
// replace them together. %1, %2 ... are filled in with QString::arg.
namespace orvelle::book::text {

// Why a person is refused.
inline const QString kNameEmpty = QStringLiteral("请填写姓名。");
inline const QString kNameTooLong = QStringLiteral("姓名最多 40 个字，现有 %1 个字。");
inline const QString kNameHasControl = QStringLiteral("姓名不能含换行或制表符等控制字符。");
inline const QString kBirthdayNotDigits =
    QStringLiteral("生日应为 8 位数字（年月日），如 19851023。");
inline const QString kBirthdayNotDate = QStringLiteral("生日 %1 不是日历上的日期。");
inline const QString kBirthdayOutOfRange = QStringLiteral("生日的年份应在 1800 至 2199 之间。");
inline const QString kNoteTooLong = QStringLiteral("备注最多 2000 个字，现有 %1 个字。");

// Faults of the book file. %1 is the path, %2 the reason.
inline const QString kFolderNotCreated = QStringLiteral("无法建立人物簿的文件夹 %1：%2");
inline const QString kFileNotOpened = QStringLiteral("无法打开人物簿 %1：%2");
inline const QString kFileNotWritten = QStringLiteral("无法写入人物簿 %1：%2");
inline const QString kNewerVersion =
    QStringLiteral("人物簿 %1 由较新版本的 Orvelle 建立（格式 %2，本程序只认得到格式 %3）。"
                   "为免损坏，本程序不会改动它；请用较新的版本打开。");
inline const QString kDamagedMovedAside =
    QStringLiteral("人物簿文件已损坏（%1），原文件已原样移到 %2，没有删除。新的空人物簿已开始。");
inline const QString kForeignMovedAside =
    QStringLiteral("%1 不是 Orvelle 的人物簿（是别的程序的数据库），已原样移到 "
                   "%2，没有删除。新的空人物簿已开始。");
inline const QString kDamagedNotMoved =
    QStringLiteral("人物簿文件 %1 已损坏（%2），但无法移开它：%3。人物簿暂时不能使用。");
inline const QString kMigrationFailed =
    QStringLiteral("人物簿 %1 升级到格式 %2 时失败，文件保持原样：%3");

// Reasons, by the kind of failure the database reports.
inline const QString kReasonReadOnly = QStringLiteral("文件或文件夹只读，不能写入");
inline const QString kReasonDiskFull = QStringLiteral("磁盘已满");
inline const QString kReasonCannotOpen =
    QStringLiteral("无法打开或建立文件（文件夹不存在或没有权限）");
inline const QString kReasonBusy = QStringLiteral("另一个程序长时间占用着它，请稍后再试");
inline const QString kReasonInputOutput = QStringLiteral("读写出错");
inline const QString kReasonNotDatabase = QStringLiteral("不是数据库文件");
inline const QString kReasonMalformed = QStringLiteral("数据库内容损坏");
inline const QString kReasonIntegrity = QStringLiteral("完整性检查未通过");
inline const QString kReasonNoDriver = QStringLiteral("缺少 SQLite 数据库驱动（qsqlite）");
inline const QString kReasonPersonGone = QStringLiteral("这个人物已不在人物簿中");

// CSV files.
inline const QString kCsvTooLarge = QStringLiteral("文件太大（%1 MB），导入的文件最多 64 MB。");
inline const QString kCsvNotText =
    QStringLiteral("这不是 CSV 文件：内容不是 UTF-8 或 GBK 编码的文字。");
inline const QString kCsvNoHeader =
    QStringLiteral("这不是人物簿的 CSV 文件：第一行应为“姓名,生日,备注”。");
inline const QString kCsvEmpty = QStringLiteral("这个 CSV 文件是空的。");
inline const QString kCsvUnclosedQuote = QStringLiteral("引号没有闭合");
inline const QString kCsvStrayQuote = QStringLiteral("引号位置不对（字段中的引号应写成两个）");
inline const QString kCsvColumnCount = QStringLiteral("应有 3 列，实有 %1 列");
inline const QString kCsvNotRead = QStringLiteral("无法读取文件 %1：%2");
inline const QString kCsvNotWritten = QStringLiteral("无法写入文件 %1：%2");
inline const QString kImportSummary = QStringLiteral("新增 %1 人，重复跳过 %2 人，拒收 %3 行。");
inline const QString kImportRefusedLine = QStringLiteral("第 %1 行：%2");
inline const QString kImportMoreRefused = QStringLiteral("……另有 %1 行被拒收。");

// The CSV header, in the order of the columns.
inline const QString kCsvName = QStringLiteral("姓名");
inline const QString kCsvBirthday = QStringLiteral("生日");
inline const QString kCsvNote = QStringLiteral("备注");

// Column titles of the list.
inline const QString kColumnName = QStringLiteral("姓名");
inline const QString kColumnBirthday = QStringLiteral("生日");
inline const QString kColumnRootNumber = QStringLiteral("本元数");
inline const QString kColumnNote = QStringLiteral("备注");
// What a screen reader says for an empty note, where it would otherwise say nothing.
inline const QString kNoNote = QStringLiteral("无备注");

} // namespace orvelle::book::text
