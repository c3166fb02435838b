#include "ui/report_saving.h"

#include "report/report_output.h"
#include "ui/qt_text.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStorageInfo>

#include <string_view>

namespace orvelle::ui {
namespace {

constexpr std::string_view kNoFolder = "它所在的文件夹不存在。";
constexpr std::string_view kNoPermission = "没有写入它所在文件夹的权限。";
constexpr std::string_view kDiskFull = "磁盘空间不足。";
constexpr std::string_view kCannotCreate = "无法创建这个文件";
constexpr std::string_view kCannotWrite = "无法写完这个文件";
constexpr std::string_view kCannotMake = "无法生成报告。";
constexpr std::string_view kSystemSays = "（系统提示：%1）";
// Below this much free space a failed write is put down to a full disk.
constexpr qint64 kFullBelow = 4 * 1024 * 1024;

bool isPng(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

// Why a file could not be made or written, from what the folder now looks like.
QString reasonFor(const QSaveFile& file, const QString& path, bool opened) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir()) {
        return toQString(kNoFolder);
    }
    if (!folder.isWritable()) {
        return toQString(kNoPermission);
    }
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() < kFullBelow) {
        return toQString(kDiskFull);
    }
    return toQString(opened ? kCannotWrite : kCannotCreate) +
           toQString(kSystemSays).arg(file.errorString());
}

} // namespace

std::optional<QString> saveReport(const report::ReportContent& content, const QString& path) {
    // Made in memory first: neither QPdfWriter nor QImageWriter reports every failed write.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool made = isPng(path) ? report::reportImage(content).save(&buffer, "PNG")
                                      : report::writePdf(content, buffer);
        if (!made || bytes.isEmpty()) {
            return toQString(kCannotMake);
        }
    }

    QSaveFile file(path);
    // Never write in place: a failed write must leave nothing under the name.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return reasonFor(file, path, false);
    }
    // A full disk can take a short write without an error; the size on disk tells.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString reason = reasonFor(file, path, true);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return reasonFor(file, path, true);
    }
    return std::nullopt;
}

QString withReportSuffix(const QString& path, bool pngChosen) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("pdf") || suffix == QStringLiteral("png")) {
        return path;
    }
    return path + (pngChosen ? QStringLiteral(".png") : QStringLiteral(".pdf"));
}

} // namespace orvelle::ui
