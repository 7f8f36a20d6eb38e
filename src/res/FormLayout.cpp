#include "res/FormLayout.h"

#include <algorithm>

#include "res/ArtTable.h"

namespace {

// Controls first..last wear face + step x (id - first); the faces are the first pictures
// of the skins the form's set-up gives them.
struct FaceRun {
    int first, last;
    int face;
    int step;
};

constexpr FaceRun FACES[] = {
    {1413, 1413, 8753, 0},  // connect
    {2227, 2227, 394, 0},   // master slider's channel
    {2280, 2280, 238, 0},   // master mute
    {2400, 2400, 240, 0},   // input source list
    {3416, 3416, 240, 0},   // level list
    {2065, 2065, 766, 0},   // settings
    {3415, 3415, 771, 0},   // presets
    {2247, 2247, 767, 0},   // link
    {3418, 3418, 773, 0},   // mixer
    {2282, 2282, 444, 0},   // minimise
    {2281, 2281, 446, 0},   // close
    {6703, 6714, 656, 1},   // channel select
    {6052, 6059, 235, 0},   // mutes
    {1944, 1951, 3320, 0},  // polarity
    {8650, 8657, 283, 0},   // gain sliders' channels
    {8658, 8660, 764, 0},   // extra levels' channels
    {2103, 2114, 684, 0},   // curve buttons
    {5510, 5513, 240, 0},   // crossover family and slope lists
    {2331, 2331, 553, 0},   // EQ reset
    {2388, 2388, 549, 0},   // all bypass
    {2285, 2287, 686, 0},   // delay units
};

// The tweeter places of the car picture; the other speakers wear the cone.
bool IsTweeterPlace(int id)
{
    const int k = id - 2700;
    return k == 0 || k == 1 || k == 6 || k == 9 || k == 17;
}

}  // namespace

int FormFaceId(int id)
{
    if (id >= 2700 && id <= 2717)
        return IsTweeterPlace(id) ? 434 : 432;
    for (const FaceRun& run : FACES)
        if (id >= run.first && id <= run.last)
            return run.face + run.step * (id - run.first);
    return 0;
}

wxRect FormPixelRect(const FormControl& control)
{
    wxRect rect = PixelRectOf(control.rect);
    if (rect.IsEmpty())
        return {};
    if (const ArtEntry* face = FindArt(FormFaceId(control.id)); face && face->kind != ArtKind::Absent)
        rect.SetSize(wxSize(face->width, face->height));
    return rect;
}

wxRect FormPixelRect(int id)
{
    const FormControl* control = FindFormControl(id);
    return control ? FormPixelRect(*control) : wxRect();
}

wxRect FormPixelUnion(std::initializer_list<int> ids)
{
    wxRect all;
    for (int id : ids) {
        const wxRect rect = FormPixelRect(id);
        if (rect.IsEmpty())
            continue;
        all = all.IsEmpty() ? rect : all.Union(rect);
    }
    return all;
}
