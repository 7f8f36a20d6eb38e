/*
 * Copies text rendering options from a screen context to a picture context through cairo functions
 * looked up by name at run time. ReadFrom merges the options of the screen's surface and context
 * and keeps the result; ApplyTo sets it on another context. Both do nothing useful without a
 * cairo-backed context, and ApplyTo changes nothing unless the last ReadFrom succeeded.
 */
#include "controls/ScreenTextOptions.h"

#include <wx/graphics.h>

#if defined(__WXGTK__)
#include <dlfcn.h>
#endif

namespace {

// The drawing library's opaque types, only ever passed back to it.
struct CairoContext;
struct CairoSurface;
struct CairoFontOptions;

// Has to equal cairo's own enum value, as no cairo header is included to check it.
constexpr int CAIRO_ANTIALIAS_SUBPIXEL = 3;

// The drawing library's functions, found once; all null where it is not loaded.
struct Cairo {
    CairoFontOptions* (*create)() = nullptr;
    void (*destroy)(CairoFontOptions*) = nullptr;
    void (*merge)(CairoFontOptions*, const CairoFontOptions*) = nullptr;
    int (*antialias)(const CairoFontOptions*) = nullptr;
    CairoSurface* (*target)(CairoContext*) = nullptr;
    void (*surfaceOptions)(CairoSurface*, CairoFontOptions*) = nullptr;
    void (*contextOptions)(CairoContext*, CairoFontOptions*) = nullptr;
    void (*setContextOptions)(CairoContext*, const CairoFontOptions*) = nullptr;

    // One missing function rules out all use, so callers need no null check for each pointer.
    bool Complete() const
    {
        return create && destroy && merge && antialias && target && surfaceOptions && contextOptions &&
               setContextOptions;
    }
};

template <class Function>
void Find(Function& function, const char* name)
{
#if defined(__WXGTK__)
    // Searches the libraries already loaded into the process and gives null for a name not found.
    function = reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
#else
    (void)name;
    function = nullptr;
#endif
}

const Cairo& TheCairo()
{
    static const Cairo cairo = [] {
        Cairo c;
        Find(c.create, "cairo_font_options_create");
        Find(c.destroy, "cairo_font_options_destroy");
        Find(c.merge, "cairo_font_options_merge");
        Find(c.antialias, "cairo_font_options_get_antialias");
        Find(c.target, "cairo_get_target");
        Find(c.surfaceOptions, "cairo_surface_get_font_options");
        Find(c.contextOptions, "cairo_get_font_options");
        Find(c.setContextOptions, "cairo_set_font_options");
        return c;
    }();
    return cairo;
}

// The toolkit's cairo contexts hand out their cairo context as the native one.
CairoContext* NativeOf(wxGraphicsContext& context)
{
    // Another renderer's native context has a different type, so the cast is valid only after this
    // comparison.
    return context.GetRenderer() == wxGraphicsRenderer::GetCairoRenderer()
               ? static_cast<CairoContext*>(context.GetNativeContext())
               : nullptr;
}

}  // namespace

// Owns one cairo options object; a copy would destroy it twice. It is made only after Complete()
// held, so destroy is not null.
struct CScreenTextOptions::Options {
    explicit Options(CairoFontOptions* made) : options(made) {}
    ~Options() { TheCairo().destroy(options); }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    CairoFontOptions* options;
};

// Defined here because unique_ptr needs the complete Options type to delete it.
CScreenTextOptions::CScreenTextOptions() = default;
CScreenTextOptions::~CScreenTextOptions() = default;

bool CScreenTextOptions::ReadFrom(wxGraphicsContext& screen)
{
    // Dropped first, so a failed read leaves no options from an earlier screen.
    m_options.reset();
    const Cairo& cairo = TheCairo();
    CairoContext* context = NativeOf(screen);
    if (!cairo.Complete() || !context)
        return false;
    // Text takes its surface's options, overridden by those set on the context.
    auto surface = std::make_unique<Options>(cairo.create());
    const Options own(cairo.create());
    cairo.surfaceOptions(cairo.target(context), surface->options);
    cairo.contextOptions(context, own.options);
    // Merging lets the second argument's non-default values replace the first's, so the context
    // must come second.
    cairo.merge(surface->options, own.options);
    if (cairo.antialias(surface->options) == CAIRO_ANTIALIAS_SUBPIXEL)
        return false;
    m_options = std::move(surface);
    return true;
}

void CScreenTextOptions::ApplyTo(wxGraphicsContext& picture) const
{
    if (CairoContext* context = NativeOf(picture); context && m_options)
        TheCairo().setContextOptions(context, m_options->options);
}
