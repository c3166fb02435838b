#include "jpeg_writer.h"

#include <QImage>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace orvelle::plategen {
namespace {

// libjpeg's default handler ends the process; a throw lets the caller report which plate failed.
[[noreturn]] void throwJpegError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, message);
    throw std::runtime_error(std::string("libjpeg: ") + message);
}

// Declared before the compressor so the buffer outlives it; libjpeg may swap the buffer for a
// larger one while writing, and never frees the last one itself.
struct MemoryDestination {
    unsigned char* data = nullptr;
    unsigned long size = 0;
    MemoryDestination() = default;
    MemoryDestination(const MemoryDestination&) = delete;
    MemoryDestination& operator=(const MemoryDestination&) = delete;
    ~MemoryDestination() { std::free(data); }
};

struct CompressGuard {
    jpeg_compress_struct* info;
    ~CompressGuard() { jpeg_destroy_compress(info); }
};

} // namespace

std::vector<unsigned char> encodeProgressiveJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    MemoryDestination destination;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = throwJpegError;
    jpeg_create_compress(&info);
    const CompressGuard guard{&info};
    jpeg_mem_dest(&info, &destination.data, &destination.size);

    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults already give JFIF 1.01 without a density unit, 4:2:0 and two tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_simple_progression(&info);

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return {destination.data, destination.data + destination.size};
}

} // namespace orvelle::plategen
