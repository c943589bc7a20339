#include "tests/window/VirtualDisplay.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tests/window/ChildProcess.h"

namespace WindowTests {

namespace {
constexpr auto serverStart = std::chrono::seconds(30);

// The fields of an XWD header, the format Xvfb keeps its screen file in.
enum XwdField {
    HeaderSize,
    PixmapFormat = 2,
    PixmapWidth = 4,
    PixmapHeight,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine,
    RedMask = 14,
    GreenMask,
    BlueMask,
    ColourCount = 19,
    FieldCount = 25
};
constexpr std::uint32_t zPixmap = 2;
constexpr std::uint32_t leastSignificantFirst = 0;

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// Only the layout Xvfb uses at depth 24: 32-bit pixels, low byte first, 8 bits a colour.
Platform::Bitmap DecodeXwd(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < FieldCount * 4) throw std::runtime_error("the X screen file is too short");
    std::array<std::uint32_t, FieldCount> field{};
    for (size_t i = 0; i < field.size(); ++i) field[i] = BigEndian(bytes, i * 4);
    if (field[PixmapFormat] != zPixmap || field[BitsPerPixel] != 32 || field[ByteOrder] != leastSignificantFirst ||
        field[RedMask] != 0xff0000 || field[GreenMask] != 0xff00 || field[BlueMask] != 0xff)
        throw std::runtime_error("the X screen file has a pixel layout this reader does not know");
    const size_t pixelsAt = field[HeaderSize] + size_t(field[ColourCount]) * 12;
    const int width = int(field[PixmapWidth]), height = int(field[PixmapHeight]);
    if (bytes.size() < pixelsAt + size_t(field[BytesPerLine]) * height)
        throw std::runtime_error("the X screen file is cut short");
    Platform::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* pixel = &bytes[pixelsAt + size_t(y) * field[BytesPerLine] + size_t(x) * 4];
            std::uint8_t* out = bitmap.At(x, y);
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
            out[3] = 255;
        }
    return bitmap;
}
}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, const std::filesystem::path& folder)
    : _width(width), _height(height), _screenFile(folder / "Xvfb_screen0") {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd: the server takes the first free number and tells it once it accepts clients.
    _server = std::make_unique<ChildProcess>(
        ProgramStart{"Xvfb",
                     {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-fbdir", folder.string()},
                     {},
                     folder / "xvfb.log"});
    const auto number = _server->ReadLine(serverStart);
    if (!number || number->empty())
        throw std::runtime_error("Xvfb did not start; see " + (folder / "xvfb.log").string());
    _name = ":" + *number;
}

VirtualDisplay::~VirtualDisplay() = default;

Platform::Bitmap VirtualDisplay::Capture() const {
    std::ifstream in(_screenFile, std::ios::binary);
    if (!in) throw std::runtime_error("no X screen file at " + _screenFile.string());
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeXwd(bytes);
}

}  // namespace WindowTests
