#include "capture/framedecoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <functional>

#include <jpeglib.h>

// libjpeg's own interface, for decoding to the colour planes a band of rows at a time (TurboJPEG
// decodes only whole frames).
struct RawJpegDecoder {
    struct Errors {
        jpeg_error_mgr standard;
        jmp_buf failed;
    };

    RawJpegDecoder()
    {
        info.err = jpeg_std_error(&errors.standard);
        errors.standard.error_exit = [](j_common_ptr common) { longjmp(reinterpret_cast<Errors *>(common->err)->failed, 1); };
        // A damaged frame still decodes as far as it goes, quietly, as with TurboJPEG.
        errors.standard.emit_message = [](j_common_ptr, int) {};
        jpeg_create_decompress(&info);
    }
    ~RawJpegDecoder() { jpeg_destroy_decompress(&info); }
    RawJpegDecoder(const RawJpegDecoder &) = delete;
    RawJpegDecoder &operator=(const RawJpegDecoder &) = delete;

    // Decodes into the planes laid out in `buffer` (luma rows, then blue and red chroma side by
    // side, each row `stride` wide), calling `band(first, end)` for each span of picture rows whose
    // planes are complete. False when the JPEG fails, or is not of the sampling expected.
    bool decode(const uint8_t *data, size_t size, bool fast, int subsampling, cv::Mat &buffer, int height, int chromaRows,
                const std::function<void(int, int)> &band)
    {
        if (setjmp(errors.failed)) {
            jpeg_abort_decompress(&info);
            return false;
        }
        jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
        if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.num_components != 3
            || info.jpeg_color_space != JCS_YCbCr || int(info.image_height) != height
            || info.comp_info[0].h_samp_factor != 2 || info.comp_info[0].v_samp_factor != (subsampling == TJSAMP_420 ? 2 : 1)
            || info.comp_info[1].h_samp_factor != 1 || info.comp_info[1].v_samp_factor != 1
            || info.comp_info[2].h_samp_factor != 1 || info.comp_info[2].v_samp_factor != 1) {
            jpeg_abort_decompress(&info);
            return false;
        }
        info.raw_data_out = TRUE;
        info.dct_method = fast ? JDCT_IFAST : JDCT_ISLOW;
        jpeg_start_decompress(&info);
        const int lumaRows = info.comp_info[0].v_samp_factor * DCTSIZE;
        const int stride = int(buffer.step[0]);
        scratch.resize(size_t(stride));
        // 4:2:0 rows also read the chroma row below: the last two rows of a band wait for the next.
        const int lag = subsampling == TJSAMP_420 ? 2 : 0;
        int converted = 0;
        while (info.output_scanline < info.output_height) {
            const int top = int(info.output_scanline);
            const int chromaTop = top * DCTSIZE / lumaRows;
            for (int i = 0; i < lumaRows; ++i)
                lumaPointers[i] = top + i < height ? buffer.ptr<uint8_t>(top + i) : scratch.data();
            for (int i = 0; i < DCTSIZE; ++i) {
                const bool inside = chromaTop + i < chromaRows;
                bluePointers[i] = inside ? buffer.ptr<uint8_t>(height + chromaTop + i) : scratch.data();
                redPointers[i] = inside ? buffer.ptr<uint8_t>(height + chromaTop + i) + stride / 2 : scratch.data() + stride / 2;
            }
            JSAMPARRAY planes[3] = {lumaPointers, bluePointers, redPointers};
            if (jpeg_read_raw_data(&info, planes, JDIMENSION(lumaRows)) == 0) {
                jpeg_abort_decompress(&info);
                return false;
            }
            const int decoded = std::min(height, int(info.output_scanline));
            const int ready = decoded == height ? height : decoded - lag;
            if (ready > converted) {
                band(converted, ready);
                converted = ready;
            }
        }
        jpeg_abort_decompress(&info);
        if (converted < height)
            band(converted, height);
        return true;
    }

    jpeg_decompress_struct info {};
    Errors errors {};
    std::vector<uint8_t> scratch;
    JSAMPROW lumaPointers[2 * DCTSIZE] {};
    JSAMPROW bluePointers[DCTSIZE] {};
    JSAMPROW redPointers[DCTSIZE] {};
};

FrameDecoder::FrameDecoder()
    : m_handle(tjInitDecompress())
{
}

FrameDecoder::~FrameDecoder()
{
    m_raw.reset();
    if (m_handle)
        tjDestroy(m_handle);
}

cv::Mat FrameDecoder::decode(const uint8_t *data, size_t size)
{
    return decode(data, size, cv::Size());
}

cv::Mat FrameDecoder::decode(const uint8_t *data, size_t size, const cv::Size &shown)
{
    if (!m_handle || size == 0 || size > size_t(ULONG_MAX))
        return {};
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(m_handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling,
                            &colourspace) != 0
        || width <= 0 || height <= 0)
        return {};
    if (!shown.empty() && shown.width * 2 <= width && shown.height * 2 <= height) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    cv::Mat frame = pooled(m_pictures, height, width, CV_8UC4);
    const int flags = m_fast ? TJFLAG_FASTDCT : 0;
    if (tjDecompress2(m_handle, data, static_cast<unsigned long>(size), frame.data, width, int(frame.step[0]),
                      height, TJPF_BGRA, flags) != 0
        && tjGetErrorCode(m_handle) != TJERR_WARNING)
        return {};
    return frame;
}

CameraFrame FrameDecoder::decodeWithPlanes(const uint8_t *data, size_t size)
{
    if (!m_handle || size == 0 || size > size_t(ULONG_MAX))
        return {};
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(m_handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling,
                            &colourspace) != 0
        || width <= 0 || height <= 0)
        return {};
    // libjpeg-turbo repeats chroma instead of filtering it when a plane is two samples wide or less,
    // and filters the top rows of a 4:2:0 picture of odd height otherwise: those take the direct way.
    constexpr int narrowest = 16;
    const bool sampled = subsampling == TJSAMP_422 || (subsampling == TJSAMP_420 && height % 2 == 0);
    if (colourspace != TJCS_YCbCr || !sampled || width < narrowest)
        return CameraFrame(decode(data, size));
    const int chromaColumns = tjPlaneWidth(1, width, subsampling);
    const int chromaRows = tjPlaneHeight(1, height, subsampling);
    // Luma on top; blue and red chroma side by side below it. libjpeg writes whole blocks, so each
    // row is as wide as the frame's blocks (16 luma or 8 chroma samples each).
    const int stride = (width + 15) & ~15;
    cv::Mat buffer = pooled(m_planes, height + chromaRows, stride, CV_8UC1);
    YccPlanes planes;
    planes.luma = buffer(cv::Rect(0, 0, width, height));
    planes.blue = buffer(cv::Rect(0, height, chromaColumns, chromaRows));
    planes.red = buffer(cv::Rect(stride / 2, height, chromaColumns, chromaRows));
    planes.halfHeight = subsampling == TJSAMP_420;
    cv::Mat picture = pooled(m_pictures, height, width, CV_8UC4);
    if (!m_raw)
        m_raw = std::make_unique<RawJpegDecoder>();
    const auto band = [&planes, &picture](int first, int end) { yccToBgrxRows(planes, picture, first, end); };
    if (!m_raw->decode(data, size, m_fast, subsampling, buffer, height, chromaRows, band))
        return {};
    return CameraFrame(picture, planes);
}

cv::Mat FrameDecoder::pooled(std::vector<cv::Mat> &pool, int rows, int cols, int type)
{
    // Frames in use: the display's image, the recorder's queue and its last written frame, and
    // the one being decoded.
    constexpr size_t poolSize = 6;
    for (cv::Mat &kept : pool) {
        // Only the pool holds it: nobody else can take a new reference any more.
        if (kept.rows == rows && kept.cols == cols && kept.type() == type && CV_XADD(&kept.u->refcount, 0) == 1)
            return kept;
    }
    cv::Mat frame(rows, cols, type);
    if (pool.size() == poolSize)
        pool.erase(pool.begin());
    pool.push_back(frame);
    return frame;
}

namespace {
void releaseFrame(void *frame)
{
    delete static_cast<cv::Mat *>(frame);
}
} // namespace

QImage displayImage(const cv::Mat &frame)
{
    if (frame.empty() || frame.type() != CV_8UC4)
        return {};
    auto *owner = new cv::Mat(frame);
    return QImage(static_cast<const uchar *>(owner->data), owner->cols, owner->rows, int(owner->step[0]), QImage::Format_RGB32, releaseFrame,
                  owner);
}
