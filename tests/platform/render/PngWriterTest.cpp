// The encoder is checked by decoding its files with a small independent reader:
// chunk layout and CRCs, the zlib wrapper and its Adler-32, an inflater for the
// block types the writer may emit, and PNG's row filters undone.
#include "platform/render/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Encodes images with PngWriter, decodes the files with a reader of its own and compares the
// pixels. Decode walks the chunks, checks each CRC with BitwiseCrc, joins the IDAT data, has
// Inflate unpack it through a BitReader, compares the checksum with SlowAdler and passes the bytes
// to Unfilter. Malformed input is reported by throwing std::runtime_error, which the round-trip
// test turns into a failure naming the case. Further tests cover the compressed size, a CRC
// computed in two steps, and saving to disk.
uint32_t BitwiseCrc(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The term 0u - (crc & 1u) is all ones when the bit shifted out is 1 and zero otherwise,
        // so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t ReadBigEndian(const std::vector<uint8_t>& d, size_t at) {
    if (at + 4 > d.size()) throw std::runtime_error("truncated");
    return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) | d[at + 3];
}

// Reads single bits, lowest bit of each byte first: 0x05 yields 1, 0, 1, then zeros. It keeps a
// reference to the data, so the vector must outlive the reader. The position counts bits, not
// bytes.
class BitReader {
public:
    explicit BitReader(const std::vector<uint8_t>& d, size_t start) : d_(d), pos_(start * 8) {}
    // The first bit read becomes the lowest of the result, so 1, 1, 0 gives 3. With n = 0 it
    // returns 0 and does not move, which symbols without extra bits rely on.
    uint32_t Bits(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= Bit() << i;
        return v;
    }
    uint32_t Bit() {
        if (pos_ / 8 >= d_.size()) throw std::runtime_error("inflate ran past the data");
        uint32_t b = (d_[pos_ / 8] >> (pos_ % 8)) & 1u;
        ++pos_;
        return b;
    }
    // Rounds up to the next byte boundary: bit 3 moves to 8, while a position already at 8 stays.
    void AlignToByte() { pos_ = (pos_ + 7) / 8 * 8; }
    size_t BytePos() const { return pos_ / 8; }

private:
    const std::vector<uint8_t>& d_;
    size_t pos_;
};

// Huffman codes arrive highest bit first, the opposite of Bits(), so the code is built by shifting
// left. It is tried at 7, then 8, then 9 bits, and the ranges cannot be confused because no short
// code is the start of a longer one. For example, 8-bit 0x30 is literal 0, 8-bit 0xC0 is symbol
// 280 and 9-bit 0x190 is literal 144.
int FixedLiteralOrLength(BitReader& in) {
    uint32_t code = 0;
    for (int i = 0; i < 7; ++i) code = (code << 1) | in.Bit();
    if (code <= 23) return 256 + static_cast<int>(code);
    code = (code << 1) | in.Bit();
    if (code >= 0x30 && code <= 0xBF) return static_cast<int>(code - 0x30);
    if (code >= 0xC0 && code <= 0xC7) return 280 + static_cast<int>(code - 0xC0);
    code = (code << 1) | in.Bit();
    if (code >= 0x190 && code <= 0x1FF) return 144 + static_cast<int>(code - 0x190);
    throw std::runtime_error("bad fixed code");
}

// Inflates stored and fixed-Huffman blocks; returns where the stream ended.
size_t Inflate(const std::vector<uint8_t>& d, size_t start, std::vector<uint8_t>& out) {
    // Both tables are indexed by symbol - 257. Symbol 265 gives index 8, base 11 and one extra
    // bit, so it stands for a length of 11 or 12.
    static const int lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    BitReader in(d, start);
    bool last = false;
    while (!last) {
        last = in.Bit() == 1;
        uint32_t type = in.Bits(2);
        if (type == 0) {
            in.AlignToByte();
            uint32_t len = in.Bits(16), nlen = in.Bits(16);
            // A stored block carries its length twice, the second time with all 16 bits inverted.
            if ((len ^ 0xFFFF) != nlen) throw std::runtime_error("stored length check");
            for (uint32_t i = 0; i < len; ++i) out.push_back(static_cast<uint8_t>(in.Bits(8)));
            continue;
        }
        if (type != 1) throw std::runtime_error("unexpected block type");
        for (;;) {
            int symbol = FixedLiteralOrLength(in);
            if (symbol < 256) {
                out.push_back(static_cast<uint8_t>(symbol));
                continue;
            }
            // Symbol 256 ends the block, not the stream; the outer loop goes on until a block
            // marked as last is done.
            if (symbol == 256) break;
            int l = symbol - 257;
            if (l > 28) throw std::runtime_error("bad length symbol");
            int length = lengthBase[l] + static_cast<int>(in.Bits(lengthExtra[l]));
            uint32_t dcode = 0;
            for (int i = 0; i < 5; ++i) dcode = (dcode << 1) | in.Bit();
            if (dcode > 29) throw std::runtime_error("bad distance symbol");
            // Distance bases follow a doubling pattern: 1,2,3,4, then pairs per extra bit.
            int extra = dcode < 4 ? 0 : static_cast<int>(dcode / 2 - 1);
            // Worked example: code 6 has 2 extra bits and base (2 << 2) + 1 = 9, covering
            // distances 9 to 12; code 7 then starts at (3 << 2) + 1 = 13.
            int base = dcode < 4 ? static_cast<int>(dcode) + 1 : ((2 + (dcode & 1)) << extra) + 1;
            int distance = base + static_cast<int>(in.Bits(extra));
            if (distance > static_cast<int>(out.size())) throw std::runtime_error("distance before start");
            // Copies byte by byte because the distance may be shorter than the length. Distance 1
            // with length 5 repeats the last byte five times, reading bytes this loop has just
            // appended.
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
        }
    }
    // The checksum after the last block starts on a whole byte, so leftover bits are skipped
    // before the position is returned.
    in.AlignToByte();
    return in.BytePos();
}

// Both sums are reduced after each byte, so each fits in 16 bits when they are packed together.
// Empty input gives 1.
uint32_t SlowAdler(const std::vector<uint8_t>& d) {
    uint64_t a = 1, b = 0;
    for (uint8_t v : d) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return static_cast<uint32_t>((b << 16) | a);
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Each raw row is one filter byte followed by its pixel bytes: a 2x2 image has a stride of 8, so
// 18 raw bytes become 16. Rows are restored top to bottom, since a row's prediction may use the
// finished row above.
std::vector<uint8_t> Unfilter(const std::vector<uint8_t>& raw, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    if (raw.size() != (stride + 1) * height) throw std::runtime_error("wrong image data size");
    std::vector<uint8_t> px(stride * height);
    for (int y = 0; y < height; ++y) {
        int type = raw[y * (stride + 1)];
        const uint8_t* in = raw.data() + y * (stride + 1) + 1;
        uint8_t* row = px.data() + y * stride;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // Left, above and above-left neighbours, where 4 is the size of one pixel in bytes.
            // Neighbours outside the image count as 0.
            int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            int paeth = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            // The index is the row's filter type: none, left, above, average, Paeth. The type is
            // checked before the array is indexed.
            int predicted[] = {0, a, b, (a + b) / 2, paeth};
            if (type > 4) throw std::runtime_error("bad filter type");
            // The sum wraps at 256, as the filter requires: 250 plus a prediction of 10 restores
            // 4.
            row[i] = static_cast<uint8_t>(in[i] + predicted[type]);
        }
    }
    return px;
}

Decoded Decode(const std::vector<uint8_t>& file) {
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin()))
        throw std::runtime_error("no PNG signature");
    Decoded out;
    std::vector<uint8_t> zlib;
    std::vector<std::string> order;
    size_t at = 8;
    while (at < file.size()) {
        uint32_t length = ReadBigEndian(file, at);
        // The 12 bytes around the data are the length, the type and the CRC, 4 each.
        if (at + 12 + length > file.size()) throw std::runtime_error("chunk runs past the file");
        std::string type(file.begin() + at + 4, file.begin() + at + 8);
        // The CRC covers the type and the data but not the length field, hence the start at + 4
        // and the size length + 4.
        if (ReadBigEndian(file, at + 8 + length) != BitwiseCrc(file.data() + at + 4, length + 4))
            throw std::runtime_error("CRC mismatch in " + type);
        std::vector<uint8_t> data(file.begin() + at + 8, file.begin() + at + 8 + length);
        order.push_back(type);
        if (type == "IHDR") {
            out.width = static_cast<int>(ReadBigEndian(data, 0));
            out.height = static_cast<int>(ReadBigEndian(data, 4));
            // Only 8-bit RGBA without interlacing passes, which is what lets Unfilter count on
            // four bytes per pixel.
            if (data[8] != 8 || data[9] != 6 || data[10] || data[11] || data[12])
                throw std::runtime_error("unexpected IHDR format");
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so the pieces are joined in
            // file order before any of it is parsed.
            zlib.insert(zlib.end(), data.begin(), data.end());
        }
        at += 12 + length;
    }
    if (order.empty() || order.front() != "IHDR" || order.back() != "IEND") throw std::runtime_error("chunk order");
    // Six bytes are the two-byte header plus the Adler-32. The low four bits must name deflate
    // (8), and the header read as one big-endian number must divide by 31, as 0x7801 = 30721 = 31
    // * 991 does.
    if (zlib.size() < 6 || (zlib[0] & 0x0F) != 8 || ((zlib[0] << 8) | zlib[1]) % 31 != 0)
        throw std::runtime_error("bad zlib header");
    std::vector<uint8_t> raw;
    size_t end = Inflate(zlib, 2, raw);
    // The checksum must be the last four bytes of the stream, so extra data after it is refused
    // too.
    if (end + 4 != zlib.size() || ReadBigEndian(zlib, end) != SlowAdler(raw))
        throw std::runtime_error("Adler-32 mismatch");
    out.rgba = Unfilter(raw, out.width, out.height);
    return out;
}

// Builds the pixels row by row from the top; the callback packs each one as 0xRRGGBBAA.
std::vector<uint8_t> Image(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = pixel(x, y);
            px.insert(px.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
        }
    return px;
}

TEST(PngWriterTest, DecodesBackToTheSamePixels) {
    // The fixed seed gives the noise case the same pixels on each run.
    std::mt19937 rng(7);
    struct Case {
        const char* name;
        int width, height;
        std::function<uint32_t(int, int)> pixel;
    };
    const std::vector<Case> cases = {
        {"single pixel", 1, 1, [](int, int) { return 0x11223344u; }},
        // Flat colour: matches of the longest length, far more than the 258-byte cap.
        {"flat wide", 700, 3, [](int, int) { return 0x336699FFu; }},
        // Noise: literals of both code lengths, no matches worth taking.
        {"noise", 37, 29, [&](int, int) { return static_cast<uint32_t>(rng()); }},
        {"gradient", 64, 64, [](int x, int y) { return uint32_t(x * 4) << 24 | uint32_t(y * 4) << 16 | 0x80FFu; }},
        // Rows wider than the 32 KiB window: repeats must not reach past it.
        {"wide stripes", 9000, 4, [](int x, int y) { return ((x / 7 + y) % 3) ? 0xFF0000FFu : 0x00FF0080u; }},
        {"tall thin", 1, 300, [](int, int y) { return y % 5 == 0 ? 0xFFFFFFFFu : 0u; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> rgba = Image(c.width, c.height, c.pixel);
        Decoded d;
        ASSERT_NO_THROW(d = Decode(PngWriter::Encode(c.width, c.height, rgba))) << c.name;
        EXPECT_EQ(d.width, c.width) << c.name;
        EXPECT_EQ(d.height, c.height) << c.name;
        EXPECT_TRUE(d.rgba == rgba) << c.name;
    }
}

TEST(PngWriterTest, FlatScreenshotsCompress) {
    std::vector<uint8_t> rgba = Image(270, 450, [](int x, int y) { return y < 200 ? 0xE0C090FFu : 0x405060FFu; });
    std::vector<uint8_t> file = PngWriter::Encode(270, 450, rgba);
    // 270 * 450 * 4 is 486000 bytes of pixels, so the file must stay under 9720.
    EXPECT_LT(file.size(), rgba.size() / 50);
}

TEST(PngWriterTest, CrcMatchesTheReferenceValueAndContinues) {
    const std::string text = "123456789";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(PngWriter::Crc32(bytes, text.size()), 0xCBF43926u);
    // Passing the CRC of "1234" as the third argument continues it over "56789", and the result
    // must equal the CRC of the whole text.
    uint32_t split = PngWriter::Crc32(bytes + 4, 5, PngWriter::Crc32(bytes, 4));
    EXPECT_EQ(split, 0xCBF43926u);
}

TEST(PngWriterTest, SaveWritesTheFileAndNamesThePathOnFailure) {
    std::vector<uint8_t> rgba = Image(2, 2, [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFFFu : 0x000000FFu; });
    std::string path = (std::filesystem::temp_directory_path() / "bistro-png-writer-test.png").string();
    std::string error;
    ASSERT_TRUE(PngWriter::Save(path, 2, 2, rgba, error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(Decode(file).rgba == rgba);
    std::remove(path.c_str());

    const std::string missing = "/nonexistent-dir-for-bistro/shot.png";
    EXPECT_FALSE(PngWriter::Save(missing, 2, 2, rgba, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    // The 16 bytes of a 2x2 image are too few for 3x2, which needs 24. The path was writable a
    // moment ago, so the refusal must come from the size.
    EXPECT_FALSE(PngWriter::Save(path, 3, 2, rgba, error));
    EXPECT_NE(error.find("3x2"), std::string::npos) << error;
}

}  // namespace
