/*
 * Turns raw RGBA pixels into a complete PNG in memory and, through Save, on disk. Encode filters
 * the rows, Deflater packs the filtered bytes through BitWriter into a zlib stream, and PutChunk
 * wraps each chunk's data with its length and checksum. Order matters: the zlib header must be in
 * the buffer before Compress appends to it, and the Adler-32 of the filtered, uncompressed bytes
 * must follow the flushed bits. Save checks the pixel count first; Encode itself does not, so its
 * direct callers must pass a matching buffer.
 */
#include "platform/render/PngWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Writes bits least significant first, as deflate wants them.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    // `value` must fit in `count` bits, since higher bits would be ORed into the space of the next
    // ones. At most 7 bits wait between calls: Bits(1, 1) then Bits(1, 2) leave acc_ at binary 011
    // with used_ at 3.
    void Bits(uint32_t value, int count) {
        acc_ |= static_cast<uint64_t>(value) << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.push_back(static_cast<uint8_t>(acc_));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    // Huffman codes are defined most significant bit first.
    void Code(uint32_t code, int length) {
        uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Bits(reversed, length);
    }
    void Flush() {
        if (used_ > 0) out_.push_back(static_cast<uint8_t>(acc_));
        acc_ = 0;
        used_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t acc_ = 0;
    int used_ = 0;
};

// Smallest match length for each symbol from 257 on; the extra bits say how far above it the match
// is. Length 258 has an entry of its own with no extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,   2,   3,   4,    5,    7,    9,    13,    17,    25,
                                               33,  49,  65,  97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The four ranges are deflate's fixed code table, which a decoder already knows, so no table is
// written. End-of-block 256 becomes seven zero bits.
void WriteLiteralOrLength(BitWriter& bits, int symbol) {
    if (symbol < 144) bits.Code(0x30 + symbol, 8);
    else if (symbol < 256) bits.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280) bits.Code(symbol - 256, 7);
    else bits.Code(0xC0 + symbol - 280, 8);
}

void WriteMatch(BitWriter& bits, int length, int distance) {
    // Searching from the top finds the largest base not above the value, so length must be at
    // least 3 and distance at least 1. Length 20, distance 100: symbol 269 with extra value 1 in 2
    // bits, then distance code 13 with 3 in 5 bits.
    int l = 28;
    while (kLengthBase[l] > length) --l;
    WriteLiteralOrLength(bits, 257 + l);
    bits.Bits(length - kLengthBase[l], kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    bits.Code(d, 5);
    bits.Bits(distance - kDistanceBase[d], kDistanceExtra[d]);
}

// LZ77 over a 32 KiB window with hash chains, emitted as one fixed-Huffman block.
class Deflater {
public:
    static constexpr int kWindow = 32768;
    static constexpr int kMinMatch = 3;
    static constexpr int kMaxMatch = 258;
    static constexpr int kMaxChain = 48;
    static constexpr int kHashBits = 15;

    void Compress(const std::vector<uint8_t>& data, std::vector<uint8_t>& out) {
        head_.assign(1 << kHashBits, -1);
        prev_.assign(kWindow, -1);
        BitWriter bits(out);
        bits.Bits(1, 1);  // final block
        bits.Bits(1, 2);  // fixed Huffman codes
        const int size = static_cast<int>(data.size());
        int pos = 0;
        while (pos < size) {
            int distance = 0;
            int length = LongestMatch(data, pos, distance);
            if (length >= kMinMatch) {
                WriteMatch(bits, length, distance);
                // Positions inside the match go into the chains too, so that later searches can
                // find them.
                for (int i = 0; i < length; ++i) Insert(data, pos + i);
                pos += length;
            } else {
                WriteLiteralOrLength(bits, data[pos]);
                Insert(data, pos);
                ++pos;
            }
        }
        WriteLiteralOrLength(bits, 256);
        bits.Flush();
    }

private:
    // Reads three bytes, so p + 2 must be inside the data; both callers check. Colliding hashes
    // cost only time, as LongestMatch compares the real bytes.
    static uint32_t Hash(const std::vector<uint8_t>& d, int p) {
        uint32_t v = d[p] | (d[p + 1] << 8) | (d[p + 2] << 16);
        return (v * 2654435761u) >> (32 - kHashBits);
    }
    void Insert(const std::vector<uint8_t>& d, int p) {
        if (p + kMinMatch > static_cast<int>(d.size())) return;
        uint32_t h = Hash(d, p);
        // Links p to the previous position with the same hash; the slot it takes belonged to p -
        // 32768, now out of the window.
        prev_[p & (kWindow - 1)] = head_[h];
        head_[h] = p;
    }
    int LongestMatch(const std::vector<uint8_t>& d, int p, int& distance) const {
        const int size = static_cast<int>(d.size());
        if (p + kMinMatch > size) return 0;
        const int limit = std::min(kMaxMatch, size - p);
        int best = 0;
        int candidate = head_[Hash(d, p)];
        for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
            if (p - candidate > kWindow - 1) break;
            // The compared stretch may run past p: in a run of equal bytes the candidate one back
            // matches up to 258 bytes, with distance 1.
            int n = 0;
            while (n < limit && d[candidate + n] == d[p + n]) ++n;
            if (n > best) {
                best = n;
                distance = p - candidate;
                if (n == limit) break;
            }
            int next = prev_[candidate & (kWindow - 1)];
            if (next >= candidate) break;  // the slot was reused by a newer position
            candidate = next;
        }
        return best;
    }

    std::vector<int> head_;
    std::vector<int> prev_;
};

uint32_t Adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    size_t i = 0;
    while (i < data.size()) {
        // 5552 bytes is the longest run before the sums can overflow 32 bits.
        size_t end = std::min(data.size(), i + 5552);
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return (b << 16) | a;
}

// Picks the neighbour closest to a + b - c, with ties going to left, then above; a decoder repeats
// the same choice, so the order must not change. For 10, 20, 15 the estimate is 15 and c wins.
int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Filters one row with filter `type`; `above` is the previous raw row (zeros for the first).
void FilterRow(int type, const uint8_t* row, const uint8_t* above, size_t bytes, uint8_t* out) {
    constexpr size_t bpp = 4;
    for (size_t i = 0; i < bytes; ++i) {
        // Bytes are predicted from the same channel one pixel to the left; the first pixel of a
        // row has none and uses 0.
        int a = i >= bpp ? row[i - bpp] : 0;
        int b = above[i];
        int c = i >= bpp ? above[i - bpp] : 0;
        int predicted = 0;
        switch (type) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = Paeth(a, b, c); break;
            default: break;
        }
        // Wraps modulo 256, which a decoder undoes by adding the prediction back: 5 - 10 is stored
        // as 251.
        out[i] = static_cast<uint8_t>(row[i] - predicted);
    }
}

// The usual heuristic: per row, the filter whose output has the smallest sum of
// magnitudes (bytes read as signed) tends to compress best.
std::vector<uint8_t> FilterImage(int width, int height, const std::vector<uint8_t>& rgba) {
    const size_t bytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> out;
    out.reserve((bytes + 1) * height);
    std::vector<uint8_t> zeros(bytes, 0), trial(bytes), best(bytes);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + y * bytes;
        const uint8_t* above = y > 0 ? row - bytes : zeros.data();
        long bestScore = -1;
        int bestType = 0;
        for (int type = 0; type < 5; ++type) {
            FilterRow(type, row, above, bytes, trial.data());
            long score = 0;
            for (uint8_t v : trial) score += v < 128 ? v : 256 - v;
            // A score of -1 means no filter has been tried yet, and ties keep the lower type. The
            // swap saves a copy; what it leaves in trial is overwritten by the next filter.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestType = type;
                best.swap(trial);
            }
        }
        out.push_back(static_cast<uint8_t>(bestType));
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so start is taken after the length is
    // written.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}

}  // namespace

// Inverting on entry and exit makes an earlier result a valid `crc` to continue from, and 0 the
// right start value.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(file, "IHDR", header);

    std::vector<uint8_t> filtered = FilterImage(width, height, rgba);
    std::vector<uint8_t> zlib = {0x78, 0x01};
    Deflater().Compress(filtered, zlib);
    PutBigEndian(zlib, Adler32(filtered));
    PutChunk(file, "IDAT", zlib);
    PutChunk(file, "IEND", {});
    return file;
}

bool PngWriter::Save(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                     std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        error = "Cannot write " + path + ": the image is " + std::to_string(width) + "x" + std::to_string(height) +
                " but holds " + std::to_string(rgba.size()) + " bytes";
        return false;
    }
    std::vector<uint8_t> file = Encode(width, height, rgba);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "Cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    size_t written = std::fwrite(file.data(), 1, file.size(), f);
    // Buffered bytes may be written out only in fclose, so its result counts as well as fwrite's.
    bool closed = std::fclose(f) == 0;
    if (written != file.size() || !closed) {
        error = "Cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
