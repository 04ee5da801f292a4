#include "recording/planescale.h"

#include <opencv2/imgproc.hpp>

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KORVEX_X86 1
#endif

namespace {

// Two thirds of the size, bilinear as cv::resize places it: output pixel 2k sits a quarter of the
// way from source pixel 3k to 3k+1, output 2k+1 three quarters of the way from 3k+1 to 3k+2; the
// same for rows. Each output is a sum of 16 parts (weights 9, 3, 3, 1), mapped to limited range by
// a fixed-point factor rounded as _mm_mulhrs_epi16 does. Chroma's own offset (128 stays 128) is
// exactly 8 parts.
struct Mapping {
    int16_t factor; // limited span / (255 * 16), in 1/32768
    int16_t bias;   // added to the sum first
};

Mapping mappingFor(PlaneKind kind)
{
    return kind == PlaneKind::Luma ? Mapping {1759, 0} : Mapping {1799, -8};
}

inline uint8_t mapped(int sum, const Mapping &mapping)
{
    const int value = ((((sum + mapping.bias) * mapping.factor) >> 14) + 1) >> 1;
    return uint8_t(16 + value);
}

// Output pixels [from, to) of one row, from source rows `near` (weight 3) and `far` (weight 1).
void rowPlain(const uint8_t *near, const uint8_t *far, uint8_t *out, int from, int to, const Mapping &mapping)
{
    for (int o = from; o < to; o += 2) {
        const int s = o / 2 * 3;
        const int near0 = 3 * near[s] + near[s + 1], near1 = near[s + 1] + 3 * near[s + 2];
        const int far0 = 3 * far[s] + far[s + 1], far1 = far[s + 1] + 3 * far[s + 2];
        out[o] = mapped(3 * near0 + far0, mapping);
        out[o + 1] = mapped(3 * near1 + far1, mapping);
    }
}

#ifdef KORVEX_X86
// Eight output pixels from twelve source bytes of each row: the bytes are paired as the weights
// need them ((3k, 3k+1) and (3k+1, 3k+2)), multiplied and summed in one instruction per row.
__attribute__((target("ssse3"))) inline __m128i eightSums(const uint8_t *near, const uint8_t *far, int s)
{
    const __m128i pairs = _mm_setr_epi8(0, 1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 10, 11);
    const __m128i weights = _mm_setr_epi8(3, 1, 1, 3, 3, 1, 1, 3, 3, 1, 1, 3, 3, 1, 1, 3);
    const __m128i n = _mm_maddubs_epi16(
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(near + s)), pairs), weights);
    const __m128i f = _mm_maddubs_epi16(
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(far + s)), pairs), weights);
    return _mm_add_epi16(_mm_add_epi16(n, _mm_slli_epi16(n, 1)), f);
}

__attribute__((target("ssse3"))) int rowSsse3(const uint8_t *near, const uint8_t *far, uint8_t *out, int width,
                                              int sourceWidth, const Mapping &mapping)
{
    const __m128i factor = _mm_set1_epi16(mapping.factor);
    const __m128i bias = _mm_set1_epi16(mapping.bias);
    const __m128i offset = _mm_set1_epi16(16);
    int o = 0;
    // Sixteen outputs read source bytes up to 3 * o / 2 + 28.
    for (; o + 16 <= width && o / 2 * 3 + 28 <= sourceWidth; o += 16) {
        const int s = o / 2 * 3;
        const __m128i low = _mm_add_epi16(
            _mm_mulhrs_epi16(_mm_add_epi16(eightSums(near, far, s), bias), factor), offset);
        const __m128i high = _mm_add_epi16(
            _mm_mulhrs_epi16(_mm_add_epi16(eightSums(near, far, s + 12), bias), factor), offset);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + o), _mm_packus_epi16(low, high));
    }
    return o;
}
#endif

} // namespace

bool scaleTwoThirdsToLimitedRange(const cv::Mat &source, cv::Mat &target, PlaneKind kind)
{
#ifdef KORVEX_X86
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (!ssse3 || source.type() != CV_8UC1 || target.type() != CV_8UC1 || target.empty()
        || source.cols * 2 != target.cols * 3 || source.rows * 2 != target.rows * 3)
        return false;
    const Mapping mapping = mappingFor(kind);
    for (int y = 0; y < target.rows; ++y) {
        // Output row 2k: source rows 3k (near) and 3k+1; row 2k+1: 3k+2 (near) and 3k+1.
        const int k = y / 2;
        const uint8_t *near = source.ptr<uint8_t>(y % 2 == 0 ? 3 * k : 3 * k + 2);
        const uint8_t *far = source.ptr<uint8_t>(3 * k + 1);
        uint8_t *out = target.ptr<uint8_t>(y);
        const int done = rowSsse3(near, far, out, target.cols, source.cols, mapping);
        rowPlain(near, far, out, done, target.cols, mapping);
    }
    return true;
#else
    (void)source;
    (void)target;
    (void)kind;
    return false;
#endif
}

void scalePlane(const cv::Mat &source, cv::Mat &target)
{
    const bool far = source.cols > 2 * target.cols || source.rows > 2 * target.rows;
    cv::resize(source, target, target.size(), 0, 0, far ? cv::INTER_AREA : cv::INTER_LINEAR);
}

void scaleToLimitedRange(const cv::Mat &source, cv::Mat &target, PlaneKind kind)
{
    if (scaleTwoThirdsToLimitedRange(source, target, kind))
        return;
    scalePlane(source, target);
    if (kind == PlaneKind::Luma)
        target.convertTo(target, -1, 219.0 / 255.0, 16.0);
    else
        target.convertTo(target, -1, 224.0 / 255.0, 128.0 - 128.0 * 224.0 / 255.0);
}
