// Draws pictures of the content for people to look at:
//
//   pomarelle-sheets contact OUT.png     every built-in picture with its name and
//                                        size, the key colour as a checkerboard
//   pomarelle-sheets window OUT.png [N]  the play window at full size as the
//                                        layout tables place everything, with
//                                        fruit N (default 3) decorated
//   pomarelle-sheets fruits OUT.png      all ten fruits, each wearing parts
//
// The window is composed by the program's own logic over stand-in ports, so
// what this shows is what the toy shows.

#include <cairo.h>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/DataResources.h"
#include "engine/RGBPicter.h"
#include "play/CommandTable.h"
#include "play/MainForm.h"
#include "support/FakePorts.h"

using namespace pomarelle;

namespace {

// Copies a picture into a cairo surface; key-coloured pixels become a
// checkerboard when showKey is set.
void Blit(cairo_surface_t* surface, const TRGBPicter& p, int x0, int y0, bool showKey,
          const std::vector<ShapePiece>* shape = nullptr) {
    // Pixels are written straight into the surface's memory, so drawing that cairo still holds
    // back must be flushed before, and the surface marked dirty after. That pairing lets callers
    // mix this with ordinary cairo drawing on the same surface.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int sw = cairo_image_surface_get_width(surface);
    const int sh = cairo_image_surface_get_height(surface);
    for (int y = 0; y < p.Height; ++y) {
        for (int x = 0; x < p.Width; ++x) {
            const int tx = x0 + x, ty = y0 + y;
            // A picture may hang over any edge of the surface; the part outside is dropped pixel
            // by pixel.
            if (tx < 0 || ty < 0 || tx >= sw || ty >= sh) {
                continue;
            }
            const std::uint8_t* s = p.Row(y) + 3 * x;
            // The stride counts bytes, so the row offset is added before the cast and tx, which
            // counts 32-bit pixels, after it.
            auto* d = reinterpret_cast<std::uint32_t*>(data + ty * stride) + tx;
            bool transparent =
                showKey && s[0] == p.KeyBlue && s[1] == p.KeyGreen && s[2] == p.KeyRed;
            // A shape of exactly four pieces replaces the key test: a pixel stays visible inside
            // the ellipse bounded by piece 0, right of piece 2's left edge or below piece 3's top
            // edge. With any other number of pieces the shape is ignored.
            if (shape != nullptr && shape->size() == 4) {
                const Rect e = (*shape)[0].Bounds;
                const double cx = (e.Left + e.Right) / 2.0, cy = (e.Top + e.Bottom) / 2.0;
                const double rx = (e.Right - e.Left) / 2.0, ry = (e.Bottom - e.Top) / 2.0;
                // Half a pixel is added to measure from pixel centres. For bounds 0 to 10, cx and
                // rx are 5, so x = 0 gives -0.9 and x = 9 gives 0.9, the same on both sides.
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                const bool inEllipse = dx * dx + dy * dy <= 1.0;
                const bool inColumn = x >= (*shape)[2].Bounds.Left;
                const bool inStrip = y >= (*shape)[3].Bounds.Top;
                transparent = !(inEllipse || inColumn || inStrip);
            }
            if (transparent) {
                // Squares of 6 pixels, counted from the picture's own corner: x 0 to 5 in the top
                // rows is dark, x 6 to 11 light.
                const bool dark = ((x / 6) + (y / 6)) % 2 == 0;
                *d = dark ? 0xFFC8C8C8u : 0xFFF4F4F4u;
            } else {
                *d = 0xFF000000u | std::uint32_t(s[2]) << 16 | std::uint32_t(s[1]) << 8 | s[0];
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Sorting is by name alone: whatever is not excluded here goes to the picture loader, so a new
// resource of another kind needs its name added.
bool IsPicture(const DataResource& r) {
    const std::string& n = std::string(r.Name);
    return !(n.rfind("SND", 0) == 0 || n == "ZZS" || n == "ZZX" || n == "ZZQ" ||
             n == "CURGRABHAND");
}

// Works in two passes, because the sheet's height must be known before its surface can be created:
// the first finds a place for each picture, the second draws at those places by the same index.
int ContactSheet(const char* out) {
    testing::FakeMessages messages;
    std::vector<std::pair<std::string, TRGBPicter>> pictures;
    for (const DataResource& r : DataResourceTable()) {
        if (!IsPicture(r)) {
            continue;
        }
        TRGBPicter p;
        LoadPicterFromResource(p, r.Name, 1.0, messages);
        pictures.emplace_back(std::string(r.Name), std::move(p));
    }
    // Shelf packing, rows of pictures with a label under each.
    const int sheetWidth = 2400, pad = 12, label = 16;
    int x = pad, y = pad, rowHeight = 0;
    std::vector<std::pair<int, int>> places;
    for (const auto& [name, p] : pictures) {
        // A narrow picture still takes 90 pixels, which leaves room for its label.
        const int w = std::max(p.Width, 90);
        if (x + w + pad > sheetWidth) {
            x = pad;
            // rowHeight is the tallest picture of the row just ended. If that is 100 and the row
            // began at 12, the next begins at 12 + 100 + 16 + 12 = 140.
            y += rowHeight + label + pad;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += w + pad;
        rowHeight = std::max(rowHeight, p.Height);
    }
    // The last row has not been added to y yet. Without pictures this gives 40, still a valid
    // height.
    const int sheetHeight = y + rowHeight + label + pad;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, sheetHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, p] = pictures[i];
        Blit(surface, p, places[i].first, places[i].second, true);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
        // The text's baseline, 12 pixels under the picture, lies within the 16 kept for the label.
        cairo_move_to(cr, places[i].first, places[i].second + p.Height + 12);
        const std::string text =
            name + " " + std::to_string(p.Width) + "x" + std::to_string(p.Height);
        cairo_show_text(cr, text.c_str());
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, out) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? 0 : 1;
}

struct Toy {
    Toy() { form.FormShow(); }
    testing::FakeDesk desk{1280, 1024};
    // Members are built in the order they are declared, so desk must stay above form, which takes
    // its ports from it.
    TMainForm form{PlayPorts{desk.Window, desk.Screen, desk.Timer, desk.Hint, desk.Sound,
                             desk.Messages, desk.Dialogs, desk.Printer, desk.Store, desk.Desktop,
                             desk.Files, desk.SideWindows}};

    // Pulls a copy of a template and puts its centre at (cx, cy).
    void Place(std::int32_t id, int nth, std::int32_t cx, std::int32_t cy) {
        // nth chooses among the layers that share an id. A part that is not found is left out
        // without an error.
        TLayer* t = form.PaletteLayers().LayerWithId(id, nth);
        if (t == nullptr) {
            return;
        }
        const TRGBPicter& pic = form.Pictures().Item(t->Image);
        Point grip{t->Left + pic.Width / 2, t->Top + pic.Height / 2};
        // Looks down the middle column for the first opaque pixel to grip. The probe's coordinates
        // are one higher than the offsets from Left and Top. If none is opaque, the grip stays at
        // the centre.
        for (int dy = 0; dy < pic.Height; ++dy) {
            if (TListOfImages::IsOpaqueAt(pic, pic.Width / 2 + 1, dy + 1)) {
                grip.Y = t->Top + dy;
                break;
            }
        }
        form.FormMouseDown(grip.X, grip.Y, true);
        // Keeps the pointer's offset within the part. With Top 50, Height 30 and grip.Y 54, a cy
        // of 200 gives 200 - 15 + 4 = 189: the top lands at 185 and the centre at 200.
        const Point to{cx - t->Width / 2 + (grip.X - t->Left),
                       cy - t->Height / 2 + (grip.Y - t->Top)};
        form.FormMouseMove(to.X, to.Y, true);
        form.FormMouseUp(to.X, to.Y, false);
    }
    void Show(std::int32_t fruit) {
        // fruit must be the id of an existing button, since the result is used directly.
        TLayer* b = form.ButtonLayers().LayerWithId(fruit);
        form.FormMouseDown(b->Left + b->Width / 2, b->Top + b->Height / 2, true);
        form.FormMouseUp(b->Left + b->Width / 2, b->Top + b->Height / 2, false);
        // Moves the pointer off the spot of the click, with no button held.
        form.FormMouseMove(300, 30, false);
    }
    // A face for the fruit on show, placed relative to its picture.
    void Decorate(std::int32_t fruit, int variant) {
        const DesignPoint at = kFruitPositions[std::size_t(fruit)];
        // The position comes from the fruit's number but the size from the picture now in the
        // slot, so that fruit must already be on show.
        const TRGBPicter& pic = form.Pictures().Item(TStage::kFruitSlot);
        const int cx = at.Left + pic.Width / 2;
        const int cy = at.Top + pic.Height * 45 / 100;
        // The variant picks both the parts and their versions. Variant 5 takes number 5 of 43, 1
        // of 50 and 5 of 51; being odd it gets a pair of 44, number 1, and as 5 % 3 is 2 also
        // number 2 of 46.
        Place(43, variant % 8, cx - 34, cy - 20);
        Place(43, variant % 8, cx + 34, cy - 20);
        Place(50, variant % 4, cx, cy + 14);
        Place(51, variant % 6, cx, cy + 56);
        if (variant % 2 == 0) {
            Place(45, variant % 3, cx, at.Top + 40);
        } else {
            Place(44, variant % 4, cx - 34, cy - 52);
            Place(44, variant % 4, cx + 34, cy - 52);
        }
        if (variant % 3 == 1) {
            Place(41, 0, cx, cy + 110);
        }
        if (variant % 3 == 2) {
            Place(46, variant % 3, cx, cy + 36);
        }
    }
};

int Window(const char* out, std::int32_t fruit) {
    Toy toy;
    // Relies on fruit 3 being on show once the form has opened.
    if (fruit != 3) {
        toy.Show(fruit);
    }
    toy.Decorate(fruit, fruit);
    const TRGBPicter& frame = toy.form.Paint();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 848, 713);
    // showKey is off, yet pixels outside the window's shape still come out as checkerboard,
    // because the shape is passed.
    Blit(surface, frame, 0, 0, false, &toy.desk.Window.Shape);
    const bool ok = cairo_surface_write_to_png(surface, out) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? 0 : 1;
}

int Fruits(const char* out) {
    Toy toy;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 5 * 592 / 2, 2 * 673 / 2);
    cairo_t* cr = cairo_create(surface);
    for (std::int32_t fruit = 1; fruit <= 10; ++fruit) {
        // One toy serves all ten fruits, so the order matters: show the fruit, run cmNew, add the
        // parts, then paint before the back buffer is read.
        toy.Show(fruit);
        toy.form.RunCommand(cmNew, nullptr);
        toy.Decorate(fruit, fruit);
        toy.form.Paint();
        cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 592, 673);
        Blit(one, toy.form.BackBuffer(), 0, 0, false);
        cairo_save(cr);
        // Five to a row at half size: fruit 7 goes to x = 296, y = 336. Translating before scaling
        // keeps these offsets in sheet pixels.
        cairo_translate(cr, ((fruit - 1) % 5) * 296, ((fruit - 1) / 5) * 336);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, one, 0, 0);
        cairo_paint(cr);
        // Undoes the shift and scale, which would otherwise add up from fruit to fruit.
        cairo_restore(cr);
        cairo_surface_destroy(one);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, out) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (argc >= 3 && what == "contact") {
        return ContactSheet(argv[2]);
    }
    if (argc >= 3 && what == "window") {
        return Window(argv[2], argc > 3 ? std::atoi(argv[3]) : 3);
    }
    if (argc >= 3 && what == "fruits") {
        return Fruits(argv[2]);
    }
    std::cerr << "usage: pomarelle-sheets contact|window|fruits OUT.png [FRUIT]\n";
    // 2 marks a wrong call, while 1 means the PNG could not be written.
    return 2;
}
