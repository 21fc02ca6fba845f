// Build-time packer: turns the content under a resources folder into one
// blob of named byte blocks that the program links in.
//
//   pomarelle-pack --out DIR [--pictures DIR]... [--sounds DIR] [--layout DIR]
//                  [--raw NAME=FILE]... [--blob-source] [--stored-pictures]
//
// Pictures: every *.txt manifest of a pictures folder lists pictures to render
// from SVG (or to generate, for test fixtures), key, write as 24-bit BMP and
// wrap in a zlib stream: compressed, or with --stored-pictures in stored
// blocks, which inflate at the speed of a copy. A program that maps its
// resources from its own file reads a stored picture at start-up without the
// work of inflating it; a page that carries resources over a network wants
// them small. Sounds: every *.wav, stored as it is. Layout tables: zzs.txt,
// zzx.txt and zzq.txt, checked record by record, scrambled and compressed.
//
// Writes DIR/resources.bin, DIR/resources.S (which includes the blob) and
// DIR/resources_table.cpp (the name table), each only when it changed.
// --blob-source writes the blob as DIR/resources_blob.cpp, a C++ array, in
// place of the assembler file: for targets whose assembler has no .incbin
// (WebAssembly).

#include <algorithm>
#include <cairo.h>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <librsvg/rsvg.h>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

#include "engine/formats/LayoutFormat.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Upper(std::string s) {
    for (char& c : s) {
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Failure("cannot read " + path.string());
    }
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteIfChanged(const fs::path& path, const std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::string old((std::istreambuf_iterator<char>(in)), {});
        if (old == content) {
            return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        throw Failure("cannot write " + path.string());
    }
}

Bytes Compress(const Bytes& data, int level) {
    uLongf size = compressBound(uLong(data.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, data.data(), uLong(data.size()), level) != Z_OK) {
        throw Failure("deflate failed");
    }
    out.resize(size);
    return out;
}

// ---- pictures -------------------------------------------------------------

struct Rgba {
    std::uint8_t r, g, b, a;
};

struct Canvas {
    int w = 0, h = 0;
    std::vector<Rgba> px; // straight (not premultiplied) colour
    Rgba& at(int x, int y) { return px[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
};

Canvas RenderSvg(const fs::path& file, int w, int h) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (handle == nullptr) {
        std::string msg = error ? error->message : "unknown error";
        throw Failure("cannot load " + file.string() + ": " + msg);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        cairo_surface_destroy(surface);
        throw Failure("cannot render " + file.string());
    }
    cairo_surface_flush(surface);
    Canvas canvas{w, h, std::vector<Rgba>(std::size_t(w) * std::size_t(h))};
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = row[x];
            const int a = int(v >> 24);
            auto unpremultiply = [a](int c) { return a == 0 ? 0 : std::min(255, c * 255 / a); };
            canvas.at(x, y) = Rgba{std::uint8_t(unpremultiply(int(v >> 16 & 255))),
                                   std::uint8_t(unpremultiply(int(v >> 8 & 255))),
                                   std::uint8_t(unpremultiply(int(v & 255))), std::uint8_t(a)};
        }
    }
    cairo_surface_destroy(surface);
    return canvas;
}

// Test fixtures: a pattern from which every pixel's own position can be read
// back (blue = x mod 256, green = x div 256 + 4 * (y mod 64), red = y div 64),
// or one flat colour.
Canvas Generate(const std::string& what, int w, int h) {
    Canvas canvas{w, h, std::vector<Rgba>(std::size_t(w) * std::size_t(h))};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba& p = canvas.at(x, y);
            if (what == "pattern") {
                p = Rgba{std::uint8_t(y / 64), std::uint8_t((x / 256) + 4 * (y % 64)),
                         std::uint8_t(x % 256), 255};
            } else if (what.rfind("solid:", 0) == 0) {
                int r = 0, g = 0, b = 0;
                std::sscanf(what.c_str() + 6, "%d,%d,%d", &r, &g, &b);
                p = Rgba{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255};
            } else {
                throw Failure("unknown generated picture " + what);
            }
        }
    }
    return canvas;
}

void ApplyEffect(Canvas& c, const std::string& effect) {
    if (effect.empty()) {
        return;
    }
    if (effect == "down") {
        // Darker, and pressed one pixel toward the lower right.
        Canvas moved{c.w, c.h, std::vector<Rgba>(c.px.size(), Rgba{0, 0, 0, 0})};
        for (int y = 1; y < c.h; ++y) {
            for (int x = 1; x < c.w; ++x) {
                moved.at(x, y) = c.at(x - 1, y - 1);
            }
        }
        c = std::move(moved);
    }
    for (Rgba& p : c.px) {
        if (effect == "hot") {
            p.r = std::uint8_t(p.r + (255 - p.r) * 28 / 100);
            p.g = std::uint8_t(p.g + (255 - p.g) * 28 / 100);
            p.b = std::uint8_t(p.b + (255 - p.b) * 28 / 100);
        } else if (effect == "down") {
            p.r = std::uint8_t(p.r * 80 / 100);
            p.g = std::uint8_t(p.g * 80 / 100);
            p.b = std::uint8_t(p.b * 80 / 100);
        } else if (effect == "gray") {
            const int l = (30 * p.r + 59 * p.g + 11 * p.b) / 100;
            const auto v = std::uint8_t(150 + l * 40 / 100);
            p.r = p.g = p.b = v;
        } else {
            throw Failure("unknown effect " + effect);
        }
    }
}

struct Key {
    bool opaque = false;
    int r = 0, g = 0, b = 0;
};

// Keys the canvas in place: transparent where less than half covered, opaque
// elsewhere, and the key colour never inside the figure. Enclosed transparent
// pockets, which would show as holes, are filled from their surroundings.
void KeyCanvas(Canvas& c, const Key& key, const std::string& name) {
    if (key.opaque) {
        for (Rgba& p : c.px) {
            const int a = p.a;
            p.r = std::uint8_t((p.r * a + key.r * (255 - a)) / 255);
            p.g = std::uint8_t((p.g * a + key.g * (255 - a)) / 255);
            p.b = std::uint8_t((p.b * a + key.b * (255 - a)) / 255);
            p.a = 255;
        }
        return;
    }
    if (c.at(0, 0).a >= 128) {
        throw Failure(name + ": the top-left pixel must be transparent in a keyed picture");
    }
    for (Rgba& p : c.px) {
        if (p.a < 128) {
            p = Rgba{std::uint8_t(key.r), std::uint8_t(key.g), std::uint8_t(key.b), 0};
            continue;
        }
        p.a = 255;
        if (p.r == key.r && p.g == key.g && p.b == key.b) {
            p.g = std::uint8_t(p.g < 255 ? p.g + 1 : p.g - 1);
        }
    }
    // Flood the transparent area from the border; what stays unreached is a hole.
    std::vector<char> reached(c.px.size(), 0);
    std::vector<std::pair<int, int>> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= c.w || y >= c.h) {
            return;
        }
        const std::size_t i = std::size_t(y) * std::size_t(c.w) + std::size_t(x);
        if (!reached[i] && c.px[i].a == 0) {
            reached[i] = 1;
            stack.emplace_back(x, y);
        }
    };
    for (int x = 0; x < c.w; ++x) {
        push(x, 0);
        push(x, c.h - 1);
    }
    for (int y = 0; y < c.h; ++y) {
        push(0, y);
        push(c.w - 1, y);
    }
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        push(x + 1, y);
        push(x - 1, y);
        push(x, y + 1);
        push(x, y - 1);
    }
    int filled = 0;
    bool again = true;
    while (again) {
        again = false;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(c.w) + std::size_t(x);
                if (c.px[i].a != 0 || reached[i]) {
                    continue;
                }
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] >= 0 && ny[k] >= 0 && nx[k] < c.w && ny[k] < c.h &&
                        c.at(nx[k], ny[k]).a == 255) {
                        c.px[i] = c.at(nx[k], ny[k]);
                        ++filled;
                        again = true;
                        break;
                    }
                }
            }
        }
    }
    if (filled > 0) {
        std::cerr << "pomarelle-pack: " << name << ": filled " << filled
                  << " enclosed transparent pixels\n";
    }
}

Bytes EncodeBmp(const Canvas& c) {
    const std::size_t rowBytes = (std::size_t(c.w) * 3 + 3) & ~std::size_t(3);
    Bytes file(54 + rowBytes * std::size_t(c.h), 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, std::uint32_t(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(c.w));
    put32(22, std::uint32_t(c.h));
    file[26] = 1;
    file[28] = 24;
    for (int y = 0; y < c.h; ++y) {
        std::uint8_t* row = file.data() + 54 + std::size_t(c.h - 1 - y) * rowBytes;
        for (int x = 0; x < c.w; ++x) {
            const Rgba& p = c.px[std::size_t(y) * std::size_t(c.w) + std::size_t(x)];
            row[3 * x] = p.b;
            row[3 * x + 1] = p.g;
            row[3 * x + 2] = p.r;
        }
    }
    return file;
}

// The cursor keeps its soft edge: premultiplied 32-bit pixels as cairo
// renders them (blue, green, red, alpha in memory), after a header of width
// and height as two little-endian 16-bit numbers. The window layer turns
// them into a cursor without any image decoder.
Bytes EncodeArgb(const fs::path& svg, int w, int h) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
    if (handle == nullptr) {
        throw Failure("cannot load " + svg.string());
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    cairo_surface_flush(surface);
    Bytes out{std::uint8_t(w), std::uint8_t(w >> 8), std::uint8_t(h), std::uint8_t(h >> 8)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + std::size_t(y) * std::size_t(stride);
        out.insert(out.end(), row, row + std::size_t(w) * 4);
    }
    cairo_surface_destroy(surface);
    return out;
}

struct Resource {
    std::string name;
    Bytes bytes;
};

void AddPictures(const fs::path& dir, int level, std::vector<Resource>& out) {
    std::vector<fs::path> manifests;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") {
            manifests.push_back(entry.path());
        }
    }
    std::sort(manifests.begin(), manifests.end());
    for (const fs::path& manifest : manifests) {
        std::ifstream in(manifest);
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            const auto hash = line.find('#');
            if (hash != std::string::npos) {
                line.erase(hash);
            }
            std::istringstream fields(line);
            std::string name, keyText, source, effect;
            int w = 0, h = 0;
            if (!(fields >> name)) {
                continue;
            }
            const std::string where = manifest.filename().string() + ":" + std::to_string(lineNo);
            if (!(fields >> w >> h >> keyText >> source) || w <= 0 || h <= 0) {
                throw Failure(where + ": expected NAME WIDTH HEIGHT KEY SOURCE [EFFECT]");
            }
            fields >> effect;
            name = Upper(name);
            if (keyText == "argb") {
                out.push_back({name, EncodeArgb(dir / source, w, h)});
                continue;
            }
            Key key;
            std::string colour = keyText;
            if (colour.rfind("opaque:", 0) == 0) {
                key.opaque = true;
                colour = colour.substr(7);
            }
            if (std::sscanf(colour.c_str(), "%d,%d,%d", &key.r, &key.g, &key.b) != 3) {
                throw Failure(where + ": bad key colour " + keyText);
            }
            Canvas canvas = source.rfind("gen:", 0) == 0 ? Generate(source.substr(4), w, h)
                                                         : RenderSvg(dir / source, w, h);
            ApplyEffect(canvas, effect);
            if (source.rfind("gen:", 0) != 0) {
                KeyCanvas(canvas, key, name);
            }
            out.push_back({name, Compress(EncodeBmp(canvas), level)});
        }
    }
}

// ---- layout tables --------------------------------------------------------

void CheckRecord(const std::string& table, int lineNo, const std::string& record) {
    using namespace pomarelle;
    LayoutFields f;
    const std::int32_t count = SplitFields(record, f);
    if (count == 0) {
        return;
    }
    const std::string where = table + " line " + std::to_string(lineNo) + ": ";
    if (count > 10) {
        throw Failure(where + "more than ten fields");
    }
    auto integer = [&](int i) {
        std::int32_t v = 0;
        if (i >= count || !ParseLayoutInteger(f[std::size_t(i)], v)) {
            throw Failure(where + "field " + std::to_string(i) + " is not an integer");
        }
        return v;
    };
    if (table == "ZZS") {
        integer(0);
        integer(1);
        const std::int32_t slot = integer(2);
        if (slot < 0 || slot > 6) {
            throw Failure(where + "slot must be 0 to 6");
        }
    } else if (table == "ZZQ") {
        integer(0);
        integer(1);
        if (count < 3 || f[2].empty()) {
            throw Failure(where + "empty picture name");
        }
        integer(3);
    } else if (table == "ZZX") {
        integer(0);
        integer(1);
        if (count < 4 || (f[2].empty() && f[3].empty())) {
            throw Failure(where + "a button needs an up or a hot picture");
        }
        integer(5);
    }
}

Bytes PackLayout(const fs::path& file, const std::string& table) {
    const Bytes text = ReadFile(file);
    std::string plain(text.begin(), text.end());
    std::string crlf;
    std::string record;
    int lineNo = 0;
    std::istringstream lines(plain);
    while (std::getline(lines, record)) {
        ++lineNo;
        if (!record.empty() && record.back() == '\r') {
            record.pop_back();
        }
        CheckRecord(table, lineNo, record);
        crlf += record;
        crlf += "\r\n";
    }
    Bytes scrambled(crlf.begin(), crlf.end());
    for (std::uint8_t& b : scrambled) {
        b = std::uint8_t(b + pomarelle::kLayoutScrambleOffset);
    }
    return Compress(scrambled, 9);
}

// ---- output ---------------------------------------------------------------

// The blob as one C++ array initialised from string literals: octal escapes
// for everything but plain characters, a line break every few kilobytes.
std::string BlobSource(const std::string& blob) {
    std::string text =
        "// Generated by pomarelle-pack. Do not edit.\n#include <cstdint>\n\n"
        "extern \"C\" alignas(16) const std::uint8_t pomarelle_resource_blob[] =\n\"";
    text.reserve(blob.size() * 4);
    std::size_t onLine = 0;
    for (const char c : blob) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7f && b != '\\' && b != '"' && b != '?') {
            text.push_back(c);
        } else {
            const char escape[5] = {'\\', char('0' + (b >> 6)), char('0' + ((b >> 3) & 7)),
                                    char('0' + (b & 7)), '\0'};
            text += escape;
        }
        if (++onLine == 4096) {
            text += "\"\n\"";
            onLine = 0;
        }
    }
    text += "\";\n";
    return text;
}

void WriteOutputs(const fs::path& outDir, std::vector<Resource> resources, bool blobSource) {
    std::sort(resources.begin(), resources.end(),
              [](const Resource& a, const Resource& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < resources.size(); ++i) {
        if (resources[i].name == resources[i - 1].name) {
            throw Failure("resource named twice: " + resources[i].name);
        }
    }
    std::string blob;
    std::ostringstream table;
    table << "// Generated by pomarelle-pack. Do not edit.\n"
             "#include \"engine/DataResources.h\"\n\n"
             "extern \"C\" const std::uint8_t pomarelle_resource_blob[];\n\n"
             "namespace pomarelle {\n\nnamespace {\n\n"
             "const DataResource kResources[] = {\n";
    for (const Resource& r : resources) {
        while (blob.size() % 16 != 0) {
            blob.push_back('\0');
        }
        table << "    {\"" << r.name << "\", {pomarelle_resource_blob + " << blob.size() << ", "
              << r.bytes.size() << "}},\n";
        blob.append(r.bytes.begin(), r.bytes.end());
    }
    if (resources.empty()) {
        table << "    {\"\", {}},\n";
    }
    blob.push_back('\0');
    table << "};\n\n} // namespace\n\n"
             "std::span<const DataResource> DataResourceTable() {\n"
          << "    return std::span<const DataResource>(kResources, " << resources.size()
          << ");\n}\n\n"
             "std::span<const std::uint8_t> DataResourceFileBlock() {\n";
    // A blob linked in by the assembler is read-only data mapped from the
    // program's file; a C++ array may live anywhere.
    if (blobSource) {
        table << "    return {};\n";
    } else {
        table << "    return {pomarelle_resource_blob, " << blob.size() << "};\n";
    }
    table << "}\n\n} // namespace pomarelle\n";

    WriteIfChanged(outDir / "resources_table.cpp", table.str());
    if (blobSource) {
        // The literal's own closing zero follows the blob's.
        blob.pop_back();
        WriteIfChanged(outDir / "resources_blob.cpp", BlobSource(blob));
        return;
    }
    const fs::path bin = fs::absolute(outDir / "resources.bin");
    WriteIfChanged(bin, blob);
    std::ostringstream asmText;
    asmText << "    .section .rodata\n"
               "    .balign 16\n"
               "    .global pomarelle_resource_blob\n"
               "pomarelle_resource_blob:\n"
               "    .incbin \""
            << bin.string()
            << "\"\n"
               "    .section .note.GNU-stack,\"\",@progbits\n";
    WriteIfChanged(outDir / "resources.S", asmText.str());
}

} // namespace

int main(int argc, char** argv) {
    try {
        fs::path outDir;
        std::vector<Resource> resources;
        bool blobSource = false;
        // Known before the first picture is packed, wherever it stands.
        const bool stored =
            std::find(argv + 1, argv + argc, std::string("--stored-pictures")) != argv + argc;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) {
                    throw Failure(arg + " needs a value");
                }
                return argv[++i];
            };
            if (arg == "--out") {
                outDir = value();
            } else if (arg == "--blob-source") {
                blobSource = true;
            } else if (arg == "--stored-pictures") {
                // already read above
            } else if (arg == "--pictures") {
                AddPictures(value(), stored ? 0 : 9, resources);
            } else if (arg == "--sounds") {
                const fs::path dir = value();
                for (const auto& e : fs::directory_iterator(dir)) {
                    if (e.path().extension() == ".wav") {
                        resources.push_back({Upper(e.path().stem().string()), ReadFile(e.path())});
                    }
                }
            } else if (arg == "--layout") {
                const fs::path dir = value();
                for (const char* table : {"zzs", "zzx", "zzq"}) {
                    const fs::path file = dir / (std::string(table) + ".txt");
                    if (fs::exists(file)) {
                        resources.push_back({Upper(table), PackLayout(file, Upper(table))});
                    }
                }
            } else if (arg == "--raw") {
                const std::string named = value();
                const auto eq = named.find('=');
                if (eq == std::string::npos) {
                    throw Failure("--raw takes NAME=FILE");
                }
                resources.push_back({Upper(named.substr(0, eq)), ReadFile(named.substr(eq + 1))});
            } else {
                throw Failure("unknown argument " + arg);
            }
        }
        if (outDir.empty()) {
            throw Failure("--out is required");
        }
        fs::create_directories(outDir);
        WriteOutputs(outDir, std::move(resources), blobSource);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "pomarelle-pack: " << e.what() << "\n";
        return 1;
    }
}
