/*
 * Turns planar Y, Cb and Cr with half-width chroma into packed 32-bit pixels in the byte order
 * blue, green, red, 255. For each output row, convertRows picks two chroma rows, columnSums blends
 * them into one padded row of sums per colour, and a pixel routine widens these sums to full width
 * and applies the colour equations. The vector routines work through whole groups from the left
 * and return how far they got; pixelsPlain finishes the row from there. The paths give the same
 * bytes, so a change to the arithmetic has to be made in all of them.
 */
#include "capture/yccplanes.h"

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

// Both ends are needed: a chroma offset can push the sum below 0 or above 255, as with luma 20 and
// the blue offset of -227 that cb = -128 gives.
inline uint8_t clampByte(int value)
{
    return uint8_t(std::min(255, std::max(0, value)));
}

// Pixels [from, width) of a row; the column sums are stored from index 1, with a repeated
// neighbour at index 0 and after the last.
void pixelsPlain(const uint8_t *luma, const int16_t *blueSums, const int16_t *redSums, int from, int width,
                 int evenBias, int oddBias, uint8_t *out)
{
    for (int x = from; x < width; ++x) {
        // Two pixels share a column: x = 4 and x = 5 both use c = 3, the even one leaning on
        // sums[2] and the odd one on sums[4]. At x = 0 the neighbour is the repeated value at
        // index 0, so no edge test is needed.
        const int c = x / 2 + 1;
        const int neighbour = (x & 1) ? c + 1 : c - 1;
        const int bias = (x & 1) ? oddBias : evenBias;
        // The sums carry a weight of 4 and the filter another 4, which the shift takes out again:
        // chroma 200 throughout gives sums of 800 and (2400 + 800 + 8) >> 4 = 200.
        const int cb = ((3 * blueSums[c] + blueSums[neighbour] + bias) >> 4) - 128;
        const int cr = ((3 * redSums[c] + redSums[neighbour] + bias) >> 4) - 128;
        const int y = luma[x];
        out[4 * x] = clampByte(y + ((116130 * cb + 32768) >> 16));
        out[4 * x + 1] = clampByte(y + ((-46802 * cr - 22554 * cb + 32768) >> 16));
        out[4 * x + 2] = clampByte(y + ((91881 * cr + 32768) >> 16));
        out[4 * x + 3] = 0xFF;
    }
}

#if defined(__x86_64__)
// Eight chroma values at pixels x..x+7 (x even) from the column sums around column x / 2.
inline __m128i upsampled(const int16_t *sums, int x, __m128i evenBias, __m128i oddBias)
{
    // Unlike in pixelsPlain, c is not moved on by one: sums + c starts at the left neighbours,
    // sums + c + 1 at the columns themselves and sums + c + 2 at the right neighbours.
    const int c = x / 2;
    const __m128i before = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums + c));
    const __m128i here = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums + c + 1));
    const __m128i after = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums + c + 2));
    const __m128i three = _mm_add_epi16(_mm_add_epi16(here, here), here);
    // The 16-bit lanes cannot overflow: a sum is at most 4 x 255 = 1020, so the total stays within
    // 4 x 1020 + 8 = 4088. It is never negative, which allows the logical shift.
    const __m128i even = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(three, before), evenBias), 4);
    const __m128i odd = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(three, after), oddBias), 4);
    return _mm_unpacklo_epi16(even, odd);
}

// (value * factor + 32768) >> 16 for 16-bit lanes, exactly: the high half of the product plus
// the rounding carry out of its low half.
inline __m128i roundedHigh(__m128i value, __m128i factor)
{
    // Shifting the low half right by 15 leaves its top bit, the carry that adding 32768 would
    // produce. For value 2 and factor 26345 the product is 52690: high half 0, carry 1, result 1.
    return _mm_add_epi16(_mm_mulhi_epi16(value, factor), _mm_srli_epi16(_mm_mullo_epi16(value, factor), 15));
}

// Writes whole groups of eight pixels and returns the first x not written, a multiple of 8 that is
// 0 for a row narrower than that; the caller must finish the row.
int pixelsVector(const uint8_t *luma, const int16_t *blueSums, const int16_t *redSums, int width, int evenBias,
                 int oddBias, uint8_t *out)
{
    const __m128i even = _mm_set1_epi16(short(evenBias));
    const __m128i odd = _mm_set1_epi16(short(oddBias));
    const __m128i centre = _mm_set1_epi16(128);
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi16(0xFF);
    // 91881 = 65536 + 26345; 116130 = 2 x 65536 - 14942; -46802 = -65536 + 18734.
    const __m128i redFactor = _mm_set1_epi16(26345);
    // The full factors do not fit a signed 16-bit lane. With whole multiples of 65536 taken out
    // the rest does, and those multiples come back as plain additions of cr and cb or a
    // subtraction of cr.
    const __m128i blueFactor = _mm_set1_epi16(-14942);
    // Each 32-bit lane holds 18734 in its low half for cr and -22554 in its high half for cb, the
    // order in which the unpacks below pair them. The cast through uint16_t keeps the sign bits of
    // the negative factor from spreading.
    const __m128i greenFactors = _mm_set1_epi32(int(uint32_t(uint16_t(int16_t(-22554))) << 16 | 18734u));
    const __m128i half = _mm_set1_epi32(32768);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i cb = _mm_sub_epi16(upsampled(blueSums, x, even, odd), centre);
        const __m128i cr = _mm_sub_epi16(upsampled(redSums, x, even, odd), centre);
        const __m128i y = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(luma + x)), zero);
        const __m128i red = _mm_add_epi16(y, _mm_add_epi16(cr, roundedHigh(cr, redFactor)));
        const __m128i blue = _mm_add_epi16(y, _mm_add_epi16(_mm_add_epi16(cb, cb), roundedHigh(cb, blueFactor)));
        // Green adds two products before rounding once, so it is worked out in 32 bits; rounding
        // each product by itself could differ by one from pixelsPlain.
        const __m128i low = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(cr, cb), greenFactors), half), 16);
        const __m128i high = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(cr, cb), greenFactors), half), 16);
        // Subtracting cr supplies the -65536 part of the factor. For cr = 100 and cb = 0, (1873400
        // + 32768) >> 16 = 29, less 100 is -71, the same as (-4680200 + 32768) >> 16.
        const __m128i green = _mm_add_epi16(y, _mm_sub_epi16(_mm_packs_epi32(low, high), cr));
        // The packs saturate signed words to 0..255, which does the work of clampByte.
        const __m128i blueGreen = _mm_packus_epi16(blue, green);
        const __m128i redOpaque = _mm_packus_epi16(red, opaque);
        // Pairing blue with red and green with opaque first lets the second interleave give blue,
        // green, red, 255 for each pixel.
        const __m128i blueRed = _mm_unpacklo_epi8(blueGreen, redOpaque);
        const __m128i greenOpaque = _mm_unpackhi_epi8(blueGreen, redOpaque);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * x), _mm_unpacklo_epi8(blueRed, greenOpaque));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * x + 16), _mm_unpackhi_epi8(blueRed, greenOpaque));
    }
    return x;
}

// The same sixteen pixels at a time, on processors with AVX2.
__attribute__((target("avx2"))) inline __m256i upsampledWide(const int16_t *sums, int x, __m128i evenBias, __m128i oddBias)
{
    const int c = x / 2;
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(sums + c));
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(sums + c + 1));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i *>(sums + c + 2));
    const __m128i three = _mm_add_epi16(_mm_add_epi16(here, here), here);
    const __m128i even = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(three, before), evenBias), 4);
    const __m128i odd = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(three, after), oddBias), 4);
    // The unpacks work on 128-bit registers, so the joined result holds pixels x to x + 15 in
    // plain order, the first eight in the low half.
    return _mm256_set_m128i(_mm_unpackhi_epi16(even, odd), _mm_unpacklo_epi16(even, odd));
}

__attribute__((target("avx2"))) inline __m256i roundedHighWide(__m256i value, __m256i factor)
{
    return _mm256_add_epi16(_mm256_mulhi_epi16(value, factor), _mm256_srli_epi16(_mm256_mullo_epi16(value, factor), 15));
}

// The target attribute allows AVX2 instructions in this function alone, so the rest of the file
// still runs on processors without them. Call it only where AVX2 is present; it returns a multiple
// of 16.
__attribute__((target("avx2"))) int pixelsWide(const uint8_t *luma, const int16_t *blueSums, const int16_t *redSums,
                                               int width, int evenBias, int oddBias, uint8_t *out)
{
    const __m128i even = _mm_set1_epi16(short(evenBias));
    const __m128i odd = _mm_set1_epi16(short(oddBias));
    const __m256i centre = _mm256_set1_epi16(128);
    const __m256i opaque = _mm256_set1_epi16(0xFF);
    const __m256i redFactor = _mm256_set1_epi16(26345);
    const __m256i blueFactor = _mm256_set1_epi16(-14942);
    const __m256i greenFactors = _mm256_set1_epi32(int(uint32_t(uint16_t(int16_t(-22554))) << 16 | 18734u));
    const __m256i half = _mm256_set1_epi32(32768);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m256i cb = _mm256_sub_epi16(upsampledWide(blueSums, x, even, odd), centre);
        const __m256i cr = _mm256_sub_epi16(upsampledWide(redSums, x, even, odd), centre);
        const __m256i y = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(luma + x)));
        const __m256i red = _mm256_add_epi16(y, _mm256_add_epi16(cr, roundedHighWide(cr, redFactor)));
        const __m256i blue = _mm256_add_epi16(y, _mm256_add_epi16(_mm256_add_epi16(cb, cb), roundedHighWide(cb, blueFactor)));
        const __m256i low = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(cr, cb), greenFactors), half), 16);
        const __m256i high = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(cr, cb), greenFactors), half), 16);
        // The unpacks above and this pack both work within 128-bit halves, so their reorderings
        // cancel out and green lines up with y and cr.
        const __m256i green = _mm256_add_epi16(y, _mm256_sub_epi16(_mm256_packs_epi32(low, high), cr));
        // Within each 128-bit half: blue and green, red and opaque, then interleaved to pixels
        // 0-3 and 8-11 (first) and 4-7 and 12-15 (second), put back in order by the final swap.
        const __m256i blueGreen = _mm256_packus_epi16(blue, green);
        const __m256i redOpaque = _mm256_packus_epi16(red, opaque);
        const __m256i blueRed = _mm256_unpacklo_epi8(blueGreen, redOpaque);
        const __m256i greenOpaque = _mm256_unpackhi_epi8(blueGreen, redOpaque);
        const __m256i first = _mm256_unpacklo_epi8(blueRed, greenOpaque);
        const __m256i second = _mm256_unpackhi_epi8(blueRed, greenOpaque);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 4 * x), _mm256_permute2x128_si256(first, second, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 4 * x + 32), _mm256_permute2x128_si256(first, second, 0x31));
    }
    return x;
}

#endif

// Column sums of one chroma row for one output row, with the repeated edges.
void columnSums(const uint8_t *row, const uint8_t *nearer, int columns, bool halfHeight, int16_t *sums)
{
    int c = 0;
#if defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128();
    for (; c + 8 <= columns; c += 8) {
        const __m128i here = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(row + c)), zero);
        // With full-height chroma the row stands in for its neighbour, so the weight is 4 either
        // way and the pixel routines differ only in their biases.
        const __m128i other = halfHeight ? _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(nearer + c)), zero) : here;
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_add_epi16(here, here), here), other);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(sums + c + 1), sum);
    }
#endif
    // Takes the columns left over from the groups of eight, or the whole row where there is no
    // vector code.
    for (; c < columns; ++c)
        sums[c + 1] = int16_t(3 * row[c] + (halfHeight ? nearer[c] : row[c]));
    // Has to come after the loops, since it copies finished sums into the two padding places.
    sums[0] = sums[1];
    sums[columns + 1] = sums[columns];
}

} // namespace

// Ask this before naming a path to yccToBgrx, which does not check: AVX2 code on a processor
// without it stops the program with an illegal instruction.
bool yccPathAvailable(YccPath path)
{
    switch (path) {
    case YccPath::Plain:
        return true;
#if defined(__x86_64__)
    // SSE2 belongs to the x86-64 baseline, so there is nothing to test at run time.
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
    // A local static is set once, even when several threads arrive together, so the processor is
    // not queried for each picture.
    static const YccPath fastest = yccPathAvailable(YccPath::Avx2)   ? YccPath::Avx2
                                   : yccPathAvailable(YccPath::Sse2) ? YccPath::Sse2
                                                                     : YccPath::Plain;
    return fastest;
}

// Expects picture to have the size of the luma plane already, the red plane to match the blue one,
// and the chroma to have at least half as many columns as the luma, rounded up. Rows are reached
// through ptr, so planes with padded rows work too.
void convertRows(const YccPlanes &planes, cv::Mat &picture, YccPath path)
{
    const int width = planes.luma.cols;
    const int height = planes.luma.rows;
    const int columns = planes.blue.cols;
    const int chromaRows = planes.blue.rows;
    // The vector loads reach one value past the repeated edge.
    std::vector<int16_t> blueSums(size_t(columns) + 3);
    std::vector<int16_t> redSums(size_t(columns) + 3);
    // 4:2:0 rounds the even pixel up (8) and the odd one down (7); 4:2:2, whose sums are four times
    // one row, rounds as libjpeg's one-row filter: (3 c + neighbour + 1) >> 2 and (... + 2) >> 2.
    const int evenBias = planes.halfHeight ? 8 : 4;
    const int oddBias = planes.halfHeight ? 7 : 8;
    for (int y = 0; y < height; ++y) {
        int row = y;
        int nearer = y;
        if (planes.halfHeight) {
            // Row 5 lies in the lower half of chroma row 2 and leans on row 3; row 4 leans on row
            // 1. At the top and bottom the limits make the nearer row the row itself.
            row = std::min(y / 2, chromaRows - 1);
            nearer = (y & 1) ? std::min(row + 1, chromaRows - 1) : std::max(row - 1, 0);
        }
        columnSums(planes.blue.ptr<uint8_t>(row), planes.blue.ptr<uint8_t>(nearer), columns, planes.halfHeight, blueSums.data());
        columnSums(planes.red.ptr<uint8_t>(row), planes.red.ptr<uint8_t>(nearer), columns, planes.halfHeight, redSums.data());
        const uint8_t *luma = planes.luma.ptr<uint8_t>(y);
        uint8_t *out = picture.ptr<uint8_t>(y);
        int done = 0;
#if defined(__x86_64__)
        if (path == YccPath::Avx2)
            done = pixelsWide(luma, blueSums.data(), redSums.data(), width, evenBias, oddBias, out);
        else if (path == YccPath::Sse2)
            done = pixelsVector(luma, blueSums.data(), redSums.data(), width, evenBias, oddBias, out);
#endif
        // For a width of 30, AVX2 leaves the last 14 pixels to this call and SSE2 the last 6; on
        // the plain path done is 0 and the whole row is converted here.
        pixelsPlain(luma, blueSums.data(), redSums.data(), done, width, evenBias, oddBias, out);
    }
}

} // namespace

void yccToBgrx(const YccPlanes &planes, cv::Mat &picture)
{
    yccToBgrx(planes, picture, fastestPath());
}

void yccToBgrx(const YccPlanes &planes, cv::Mat &picture, YccPath path)
{
    // An existing buffer of the same size and type is kept and overwritten, so other cv::Mat
    // headers that share it see the new pixels.
    picture.create(planes.luma.rows, planes.luma.cols, CV_8UC4);
    convertRows(planes, picture, path);
}
