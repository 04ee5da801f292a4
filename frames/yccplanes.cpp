#include "frames/yccplanes.h"

#include <algorithm>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The arithmetic is libjpeg's (jdsample.c, jdcolor.c), which libjpeg-turbo's vector code matches
// bit for bit:
//  - chroma upsampling by two in width, from column sums `s` of 3 x this row + 1 x the nearer row
//    (4:2:0) or 4 x this row (4:2:2): even pixel (3 s[c] + s[c-1] + bias) >> 4, odd pixel
//    (3 s[c] + s[c+1] + bias) >> 4, edges repeated;
//  - R = Y + (91881 Cr + 32768) >> 16, G = Y + (-46802 Cr - 22554 Cb + 32768) >> 16,
//    B = Y + (116130 Cb + 32768) >> 16, with Cb and Cr less 128, clamped to 0..255.

namespace {

inline uint8_t clampByte(int value)
{
    return uint8_t(std::min(255, std::max(0, value)));
}

// Pixels [from, width) of a row, pixel x at out + 4 (x - origin); the column sums are stored from
// index 1, with a repeated neighbour at index 0 and after the last.
void pixelsPlain(const uint8_t *luma, const int16_t *blueSums, const int16_t *redSums, int from, int width,
                 int evenBias, int oddBias, uint8_t *out, int origin)
{
    for (int x = from; x < width; ++x) {
        const int c = x / 2 + 1;
        const int neighbour = (x & 1) ? c + 1 : c - 1;
        const int bias = (x & 1) ? oddBias : evenBias;
        const int cb = ((3 * blueSums[c] + blueSums[neighbour] + bias) >> 4) - 128;
        const int cr = ((3 * redSums[c] + redSums[neighbour] + bias) >> 4) - 128;
        const int y = luma[x];
        uint8_t *pixel = out + 4 * (x - origin);
        pixel[0] = clampByte(y + ((116130 * cb + 32768) >> 16));
        pixel[1] = clampByte(y + ((-46802 * cr - 22554 * cb + 32768) >> 16));
        pixel[2] = clampByte(y + ((91881 * cr + 32768) >> 16));
        pixel[3] = 0xFF;
    }
}

#if defined(__x86_64__)
// Eight chroma values at pixels x..x+7 (x even) from the column sums around column x / 2.
inline __m128i upsampled(const int16_t *sums, int x, __m128i evenBias, __m128i oddBias)
{
    const int c = x / 2;
    const __m128i before = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums + c));
    const __m128i here = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums + c + 1));
    const __m128i after = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums + c + 2));
    const __m128i three = _mm_add_epi16(_mm_add_epi16(here, here), here);
    const __m128i even = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(three, before), evenBias), 4);
    const __m128i odd = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(three, after), oddBias), 4);
    return _mm_unpacklo_epi16(even, odd);
}

// (value * factor + 32768) >> 16 for 16-bit lanes, exactly: the high half of the product plus
// the rounding carry out of its low half.
inline __m128i roundedHigh(__m128i value, __m128i factor)
{
    return _mm_add_epi16(_mm_mulhi_epi16(value, factor), _mm_srli_epi16(_mm_mullo_epi16(value, factor), 15));
}

// Pixels from `from` (even) on, eight at a time; returns where it stopped.
int pixelsVector(const uint8_t *luma, const int16_t *blueSums, const int16_t *redSums, int from, int width,
                 int evenBias, int oddBias, uint8_t *out, int origin)
{
    const __m128i even = _mm_set1_epi16(short(evenBias));
    const __m128i odd = _mm_set1_epi16(short(oddBias));
    const __m128i centre = _mm_set1_epi16(128);
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi16(0xFF);
    // 91881 = 65536 + 26345; 116130 = 2 x 65536 - 14942; -46802 = -65536 + 18734.
    const __m128i redFactor = _mm_set1_epi16(26345);
    const __m128i blueFactor = _mm_set1_epi16(-14942);
    const __m128i greenFactors = _mm_set1_epi32(int(uint32_t(uint16_t(int16_t(-22554))) << 16 | 18734u));
    const __m128i half = _mm_set1_epi32(32768);
    int x = from;
    for (; x + 8 <= width; x += 8) {
        const __m128i cb = _mm_sub_epi16(upsampled(blueSums, x, even, odd), centre);
        const __m128i cr = _mm_sub_epi16(upsampled(redSums, x, even, odd), centre);
        const __m128i y = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(luma + x)), zero);
        const __m128i red = _mm_add_epi16(y, _mm_add_epi16(cr, roundedHigh(cr, redFactor)));
        const __m128i blue = _mm_add_epi16(y, _mm_add_epi16(_mm_add_epi16(cb, cb), roundedHigh(cb, blueFactor)));
        const __m128i low = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(cr, cb), greenFactors), half), 16);
        const __m128i high = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(cr, cb), greenFactors), half), 16);
        const __m128i green = _mm_add_epi16(y, _mm_sub_epi16(_mm_packs_epi32(low, high), cr));
        const __m128i blueGreen = _mm_packus_epi16(blue, green);
        const __m128i redOpaque = _mm_packus_epi16(red, opaque);
        const __m128i blueRed = _mm_unpacklo_epi8(blueGreen, redOpaque);
        const __m128i greenOpaque = _mm_unpackhi_epi8(blueGreen, redOpaque);
        uint8_t *pixels = out + 4 * (x - origin);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels), _mm_unpacklo_epi8(blueRed, greenOpaque));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels + 16), _mm_unpackhi_epi8(blueRed, greenOpaque));
    }
    return x;
}

// Thirty-two pixels at a time, on processors with AVX2. Each 128-bit half works on its own pixels:
// the low halves on pixels 0-7 and 16-23 ("first"), the high halves on 8-15 and 24-31 ("second"),
// put back in order at the stores.
//  - Chroma comes out of the upsampling already less 128: the bias carries -128 x 16, and the
//    arithmetic shift floors as the unsigned one did before the subtraction.
//  - The red and blue products are _mm256_mulhrs_epi16 with factors that give exactly libjpeg's
//    rounding for every chroma value from -128 to 127: (91881 c + 32768) >> 16 = c + mulhrs(c,
//    13173), (116130 c + 32768) >> 16 = 2 c + mulhrs(c, -7471); green keeps 32-bit sums.
__attribute__((target("avx2"))) inline void upsampledWide(const int16_t *sums, int x, __m256i evenBias, __m256i oddBias,
                                                           __m256i &first, __m256i &second)
{
    const int c = x / 2;
    const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + c));
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + c + 1));
    const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + c + 2));
    const __m256i three = _mm256_add_epi16(_mm256_add_epi16(here, here), here);
    const __m256i even = _mm256_srai_epi16(_mm256_add_epi16(_mm256_add_epi16(three, before), evenBias), 4);
    const __m256i odd = _mm256_srai_epi16(_mm256_add_epi16(_mm256_add_epi16(three, after), oddBias), 4);
    first = _mm256_unpacklo_epi16(even, odd);
    second = _mm256_unpackhi_epi16(even, odd);
}

struct WideFactors {
    __m256i red;
    __m256i blue;
    __m256i green;
    __m256i half;
    __m256i opaque;
};

// Sixteen pixels of one half (see above): blue, green, red, opaque, as two vectors of pixels
// 0-3 and 16-19 (low) and 4-7 and 20-23 (high), counted from the half's first pixel.
__attribute__((target("avx2"))) inline void pixelsOfHalf(__m256i y, __m256i cb, __m256i cr, const WideFactors &f,
                                                         __m256i &low, __m256i &high)
{
    const __m256i red = _mm256_add_epi16(y, _mm256_add_epi16(cr, _mm256_mulhrs_epi16(cr, f.red)));
    const __m256i blue = _mm256_add_epi16(y, _mm256_add_epi16(_mm256_add_epi16(cb, cb), _mm256_mulhrs_epi16(cb, f.blue)));
    const __m256i greenLow = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(cr, cb), f.green), f.half), 16);
    const __m256i greenHigh = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(cr, cb), f.green), f.half), 16);
    const __m256i green = _mm256_add_epi16(y, _mm256_sub_epi16(_mm256_packs_epi32(greenLow, greenHigh), cr));
    const __m256i blueGreen = _mm256_packus_epi16(blue, green);
    const __m256i redOpaque = _mm256_packus_epi16(red, f.opaque);
    const __m256i blueRed = _mm256_unpacklo_epi8(blueGreen, redOpaque);
    const __m256i greenOpaque = _mm256_unpackhi_epi8(blueGreen, redOpaque);
    low = _mm256_unpacklo_epi8(blueRed, greenOpaque);
    high = _mm256_unpackhi_epi8(blueRed, greenOpaque);
}

// Pixels from `from` (even) on, thirty-two at a time; returns where it stopped.
__attribute__((target("avx2"))) int pixelsWide(const uint8_t *luma, const int16_t *blueSums, const int16_t *redSums,
                                               int from, int width, int evenBias, int oddBias, uint8_t *out, int origin)
{
    const __m256i even = _mm256_set1_epi16(short(evenBias - 128 * 16));
    const __m256i odd = _mm256_set1_epi16(short(oddBias - 128 * 16));
    const __m256i zero = _mm256_setzero_si256();
    const WideFactors factors {_mm256_set1_epi16(13173), _mm256_set1_epi16(-7471),
                               _mm256_set1_epi32(int(uint32_t(uint16_t(int16_t(-22554))) << 16 | 18734u)),
                               _mm256_set1_epi32(32768), _mm256_set1_epi16(0xFF)};
    int x = from;
    for (; x + 32 <= width; x += 32) {
        __m256i cbFirst, cbSecond, crFirst, crSecond;
        upsampledWide(blueSums, x, even, odd, cbFirst, cbSecond);
        upsampledWide(redSums, x, even, odd, crFirst, crSecond);
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(luma + x));
        __m256i low, high;
        pixelsOfHalf(_mm256_unpacklo_epi8(y, zero), cbFirst, crFirst, factors, low, high);
        uint8_t *pixels = out + 4 * (x - origin);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(pixels), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(pixels + 64), _mm256_permute2x128_si256(low, high, 0x31));
        pixelsOfHalf(_mm256_unpackhi_epi8(y, zero), cbSecond, crSecond, factors, low, high);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(pixels + 32), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(pixels + 96), _mm256_permute2x128_si256(low, high, 0x31));
    }
    return x;
}

// Column sums sixteen at a time.
__attribute__((target("avx2"))) int columnSumsWide(const uint8_t *row, const uint8_t *nearer, int columns,
                                                   bool halfHeight, int16_t *sums)
{
    int c = 0;
    for (; c + 16 <= columns; c += 16) {
        const __m256i here = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + c)));
        const __m256i other =
            halfHeight ? _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(nearer + c))) : here;
        const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(here, here), here), other);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(sums + c + 1), sum);
    }
    return c;
}
#endif

// Column sums of one chroma row for one output row, with the repeated edges.
void columnSums(const uint8_t *row, const uint8_t *nearer, int columns, bool halfHeight, YccPath path, int16_t *sums)
{
    int c = 0;
#if defined(__x86_64__)
    if (path == YccPath::Avx2)
        c = columnSumsWide(row, nearer, columns, halfHeight, sums);
    const __m128i zero = _mm_setzero_si128();
    for (; c + 8 <= columns; c += 8) {
        const __m128i here = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(row + c)), zero);
        const __m128i other = halfHeight ? _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(nearer + c)), zero) : here;
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_add_epi16(here, here), here), other);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(sums + c + 1), sum);
    }
#else
    (void)path;
#endif
    for (; c < columns; ++c)
        sums[c + 1] = int16_t(3 * row[c] + (halfHeight ? nearer[c] : row[c]));
    sums[0] = sums[1];
    sums[columns + 1] = sums[columns];
}

} // namespace

bool yccPathAvailable(YccPath path)
{
    switch (path) {
    case YccPath::Plain:
        return true;
#if defined(__x86_64__)
    case YccPath::Sse2:
        return true;
    case YccPath::Avx2:
        return __builtin_cpu_supports("avx2");
#else
    case YccPath::Sse2:
    case YccPath::Avx2:
        return false;
#endif
    }
    return false;
}

namespace {

YccPath fastestPath()
{
    static const YccPath fastest = yccPathAvailable(YccPath::Avx2)   ? YccPath::Avx2
                                   : yccPathAvailable(YccPath::Sse2) ? YccPath::Sse2
                                                                     : YccPath::Plain;
    return fastest;
}

// The part of the picture, pixel (x, y) at out + (y - part.y) stride + 4 (x - part.x).
void convertPart(const YccPlanes &planes, const cv::Rect &part, uint8_t *out, size_t stride, YccPath path)
{
    const int columns = planes.blue.cols;
    const int chromaRows = planes.blue.rows;
    // The vector loads reach one value past the repeated edge.
    std::vector<int16_t> blueSums(size_t(columns) + 3);
    std::vector<int16_t> redSums(size_t(columns) + 3);
    // 4:2:0 rounds the even pixel up (8) and the odd one down (7); 4:2:2, whose sums are four times
    // one row, rounds as libjpeg's one-row filter: (3 c + neighbour + 1) >> 2 and (... + 2) >> 2.
    const int evenBias = planes.halfHeight ? 8 : 4;
    const int oddBias = planes.halfHeight ? 7 : 8;
    const int end = part.x + part.width;
    for (int y = part.y; y < part.y + part.height; ++y) {
        int row = y;
        int nearer = y;
        if (planes.halfHeight) {
            row = std::min(y / 2, chromaRows - 1);
            nearer = (y & 1) ? std::min(row + 1, chromaRows - 1) : std::max(row - 1, 0);
        }
        columnSums(planes.blue.ptr<uint8_t>(row), planes.blue.ptr<uint8_t>(nearer), columns, planes.halfHeight, path,
                   blueSums.data());
        columnSums(planes.red.ptr<uint8_t>(row), planes.red.ptr<uint8_t>(nearer), columns, planes.halfHeight, path,
                   redSums.data());
        const uint8_t *luma = planes.luma.ptr<uint8_t>(y);
        uint8_t *pixels = out + size_t(y - part.y) * stride;
        int done = part.x;
        // The vector paths start on a pixel pair.
        if (done & 1) {
            pixelsPlain(luma, blueSums.data(), redSums.data(), done, std::min(done + 1, end), evenBias, oddBias, pixels, part.x);
            ++done;
        }
#if defined(__x86_64__)
        if (path == YccPath::Avx2)
            done = pixelsWide(luma, blueSums.data(), redSums.data(), done, end, evenBias, oddBias, pixels, part.x);
        if (path != YccPath::Plain)
            done = pixelsVector(luma, blueSums.data(), redSums.data(), done, end, evenBias, oddBias, pixels, part.x);
#endif
        pixelsPlain(luma, blueSums.data(), redSums.data(), done, end, evenBias, oddBias, pixels, part.x);
    }
}

} // namespace

void yccToBgrx(const YccPlanes &planes, cv::Mat &picture)
{
    yccToBgrx(planes, picture, fastestPath());
}

void yccToBgrx(const YccPlanes &planes, cv::Mat &picture, YccPath path)
{
    picture.create(planes.luma.rows, planes.luma.cols, CV_8UC4);
    convertPart(planes, cv::Rect(0, 0, planes.luma.cols, planes.luma.rows), picture.data, picture.step[0], path);
}

void yccToBgrx(const YccPlanes &planes, const cv::Rect &part, uint8_t *out, size_t stride)
{
    yccToBgrx(planes, part, out, stride, fastestPath());
}

void yccToBgrx(const YccPlanes &planes, const cv::Rect &part, uint8_t *out, size_t stride, YccPath path)
{
    const cv::Rect inside = part & cv::Rect(0, 0, planes.luma.cols, planes.luma.rows);
    if (inside != part || part.empty())
        return;
    convertPart(planes, part, out, stride, path);
}
