/*
 * Takes a printout through its callbacks in the order of a print job and draws the pages onto A4
 * pages of a PDF, through a cairo context wrapped for the toolkit. The cairo functions are looked
 * up at run time, and if one is absent the job ends as Failed before any drawing. What happened
 * during the job stays in the runner's public members for the test to read.
 */
#include "gui/PdfPrintRunner.h"

#include <dlfcn.h>

#include <cmath>

#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/print.h>

namespace {

// The toolkit draws with cairo, so the process holds it; its PDF surface is taken from
// there rather than linked, as the toolkit's headers do not bring cairo's.
struct Cairo {
    using SurfaceCreate = void* (*)(const char*, double, double);
    using Create = void* (*)(void*);
    using Scale = void (*)(void*, double, double);
    using Step = void (*)(void*);

    SurfaceCreate pdfSurfaceCreate = reinterpret_cast<SurfaceCreate>(dlsym(RTLD_DEFAULT, "cairo_pdf_surface_create"));
    Create create = reinterpret_cast<Create>(dlsym(RTLD_DEFAULT, "cairo_create"));
    Scale scale = reinterpret_cast<Scale>(dlsym(RTLD_DEFAULT, "cairo_scale"));
    Step showPage = reinterpret_cast<Step>(dlsym(RTLD_DEFAULT, "cairo_show_page"));
    Step destroy = reinterpret_cast<Step>(dlsym(RTLD_DEFAULT, "cairo_destroy"));
    Step surfaceDestroy = reinterpret_cast<Step>(dlsym(RTLD_DEFAULT, "cairo_surface_destroy"));

    bool Ok() const { return pdfSurfaceCreate && create && scale && showPage && destroy && surfaceDestroy; }
};

constexpr double A4_WIDTH_MM = 210;
constexpr double A4_HEIGHT_MM = 297;
constexpr double POINTS_PER_MM = 72 / 25.4;

}  // namespace

PrintResult CPdfPrintRunner::Print(wxWindow* parent, wxPrintout& printout)
{
    // Counted before the answer is looked at, so a job that is turned down still counts as a run.
    ++runs;
    parentEnabledDuring = parent && parent->IsEnabled();
    if (answer != PrintResult::Printed)
        return answer;
    const Cairo cairo;
    if (!cairo.Ok())
        return PrintResult::Failed;

    // A PDF surface is measured in points: 210 mm * 72 / 25.4 is about 595.3, and 297 mm about
    // 841.9.
    void* surface = cairo.pdfSurfaceCreate(m_path.c_str(), A4_WIDTH_MM * POINTS_PER_MM, A4_HEIGHT_MM * POINTS_PER_MM);
    void* context = cairo.create(surface);
    // Device units are the printer's dots.
    cairo.scale(context, 72.0 / dpi, 72.0 / dpi);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(context));
        // At 600 dpi the page is 4961 by 7016 dots.
        const int width = int(std::lround(A4_WIDTH_MM / 25.4 * dpi));
        const int height = int(std::lround(A4_HEIGHT_MM / 25.4 * dpi));
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(dpi, dpi);
        printout.SetPageSizePixels(width, height);
        printout.SetPaperRectPixels(wxRect(0, 0, width, height));
        printout.SetPageSizeMM(int(A4_WIDTH_MM), int(A4_HEIGHT_MM));

        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        pageCount = maxPage;
        if (onPrepared)
            onPrepared(printout);
        printout.OnBeginPrinting();
        printout.OnBeginDocument(from, to);
        for (int page = from; page <= to; ++page) {
            if (!printout.HasPage(page))
                continue;
            printout.OnPrintPage(page);
            // Drawing still held back must reach cairo before the page is closed.
            dc.GetGraphicsContext()->Flush();
            cairo.showPage(context);
            ++pagesPrinted;
        }
        printout.OnEndDocument();
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    cairo.destroy(context);
    // Dropping the surface finishes the file, so the context that draws on it goes first.
    cairo.surfaceDestroy(surface);
    return PrintResult::Printed;
}
