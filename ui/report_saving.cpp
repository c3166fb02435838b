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

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace orvelle::ui {
namespace {

constexpr std::string_view kNoFolder = "它所在的文件夹不存在。";
constexpr std::string_view kNoPermission = "没有写入它所在文件夹的权限。";
constexpr std::string_view kDiskFull = "磁盘空间不足。";
constexpr std::string_view kCannotCreate = "无法创建这个文件";
constexpr std::string_view kCannotWrite = "无法写完这个文件";
constexpr std::string_view kCannotMake = "无法生成报告。";
constexpr std::string_view kSystemSays = "（系统提示：%1）";
// A picture's later page goes to a file of its own beside the chosen one.
constexpr std::string_view kPageFile = "其后一页的文件“%1”：";
// Below this much free space a failed write is put down to a full disk.
constexpr qint64 kFullBelow = 4 * 1024 * 1024;

bool isPng(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

// Why a file could not be made or written, from what the folder now looks like.
QString reasonFor(const QSaveFile& file, bool opened) {
    const QFileInfo folder(QFileInfo(file.fileName()).absolutePath());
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

// The same for one of the files of a report chosen as `path`; a later page's file is named.
QString reasonFor(const QSaveFile& file, const QString& path, bool opened) {
    const QString page = file.fileName() == path
                             ? QString()
                             : toQString(kPageFile).arg(QFileInfo(file.fileName()).fileName());
    return page + reasonFor(file, opened);
}

} // namespace

std::optional<QString> saveReport(const report::ReportContent& content, const QString& path) {
    // Made in memory first: neither QPdfWriter nor QImageWriter reports every failed write.
    std::vector<QByteArray> files;
    if (isPng(path)) {
        for (const QImage& page : report::reportPages(content)) {
            QBuffer buffer(&files.emplace_back());
            if (!buffer.open(QIODevice::WriteOnly) || !page.save(&buffer, "PNG")) {
                return toQString(kCannotMake);
            }
        }
    } else {
        QBuffer buffer(&files.emplace_back());
        if (!buffer.open(QIODevice::WriteOnly) || !report::writePdf(content, buffer)) {
            return toQString(kCannotMake);
        }
    }
    if (files.empty() || std::ranges::any_of(files, &QByteArray::isEmpty)) {
        return toQString(kCannotMake);
    }

    // Every file written under a temporary name first, and renamed only once all are complete.
    std::vector<std::unique_ptr<QSaveFile>> saving;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const QString filePath = pagePath(path, static_cast<int>(index) + 1);
        const QByteArray& bytes = files[index];
        auto& file = saving.emplace_back(std::make_unique<QSaveFile>(filePath));
        // Never write in place: a failed write must leave nothing under the name.
        file->setDirectWriteFallback(false);
        if (!file->open(QIODevice::WriteOnly)) {
            return reasonFor(*file, path, false);
        }
        // A full disk can take a short write without an error; the size on disk tells.
        if (file->write(bytes) != bytes.size() || !file->flush() || file->size() != bytes.size()) {
            const QString reason = reasonFor(*file, path, true);
            file->cancelWriting();
            return reason;
        }
    }
    // The first page renamed last, and the later ones taken back should it fail: a report is
    // kept whole or not at all.
    for (std::size_t index = saving.size(); index-- > 0;) {
        QSaveFile& file = *saving[index];
        if (!file.commit()) {
            const QString reason = reasonFor(file, path, true);
            for (std::size_t later = index + 1; later < saving.size(); ++later) {
                QFile::remove(saving[later]->fileName());
            }
            return reason;
        }
    }
    return std::nullopt;
}

QString pagePath(const QString& path, int page) {
    if (page == 1) {
        return path;
    }
    const QFileInfo chosen(path);
    return chosen.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(chosen.completeBaseName()).arg(page).arg(chosen.suffix()));
}

QString withReportSuffix(const QString& path, bool pngChosen) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("pdf") || suffix == QStringLiteral("png")) {
        return path;
    }
    return path + (pngChosen ? QStringLiteral(".png") : QStringLiteral(".pdf"));
}

} // namespace orvelle::ui
