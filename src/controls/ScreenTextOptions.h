#pragma once
// How the screen sets text. The toolkit draws text on the screen with the screen's own
// rendering options (hinting, antialiasing) but into a bitmap with a bitmap's, so a text
// drawn into a picture and copied to the screen would not look as the same text drawn
// there: these options are read from a paint context of the screen and given to the
// picture's context. The toolkit draws through cairo, whose few functions needed here are
// found in the library the toolkit has loaded; the build needs no cairo headers of its
// own. User-interface thread only.

#include <memory>

class wxGraphicsContext;

class CScreenTextOptions {
public:
    CScreenTextOptions();
    ~CScreenTextOptions();
    CScreenTextOptions(const CScreenTextOptions&) = delete;
    CScreenTextOptions& operator=(const CScreenTextOptions&) = delete;

    // Reads the options text gets in the screen's context. False when a picture could not
    // show text as that context does: the drawing library is not at hand, or the screen
    // antialiases text by subpixels, which a picture with one alpha for each pixel cannot
    // hold.
    bool ReadFrom(wxGraphicsContext& screen);
    // Gives the options read to the picture's context, for the text it draws next.
    void ApplyTo(wxGraphicsContext& picture) const;

private:
    struct Options;
    std::unique_ptr<Options> m_options;
};
