/*
 * Compresses a BGR picture to a JPEG in memory with libjpeg, row by row. Fatal libjpeg errors jump
 * from failEncoding back into encodeJpeg, where one path releases everything and returns an empty
 * array.
 */
#include "simcam/jpegencoder.h"

#include <cstdio>
#include <csetjmp>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// standard must stay the first member: libjpeg hands back a pointer to it, which failEncoding
// casts to the whole struct.
struct ErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf failed;
};

// libjpeg's own error_exit ends the process, and a replacement must not return to the library,
// hence the jump.
[[noreturn]] void failEncoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->failed, 1);
}

} // namespace

QByteArray encodeJpeg(const cv::Mat &bgr, int quality, int restartInterval)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return {};
    jpeg_compress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = failEncoding;
    unsigned char *output = nullptr;
    unsigned long outputSize = 0;
    // The jump target must be set before the first libjpeg call that can fail.
    if (setjmp(errors.failed)) {
        jpeg_destroy_compress(&info);
        std::free(output);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = JDIMENSION(bgr.cols);
    info.image_height = JDIMENSION(bgr.rows);
    info.input_components = 3;
    // The input colour space has to be set before jpeg_set_defaults, which derives the JPEG's
    // colour space from it.
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.restart_interval = unsigned(restartInterval);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Asking the matrix for each row respects any padding between its rows.
        JSAMPROW row = const_cast<JSAMPROW>(bgr.ptr<uchar>(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // outputSize is final only after jpeg_finish_compress, and the bytes are copied before the
    // buffer is freed.
    QByteArray bytes(reinterpret_cast<const char *>(output), int(outputSize));
    std::free(output);
    return bytes;
}
