#include "res/FormLayout.h"

#include <algorithm>

#include "model/DataDefine.h"
#include "res/ArtTable.h"
#include "res/FormIds.h"

namespace {

// Controls first..first+count-1 wear face + step x (id - first); the faces are the first
// pictures of the skins the form's set-up gives them.
struct FaceRun {
    int first, count;
    int face;
    int step;
};

constexpr FaceRun FACES[] = {
    {ID_CONNECT, 1, 8753, 0},                       // connect
    {ID_MASTER_SLIDER, 1, 394, 0},                  // master slider's channel
    {ID_MASTER_MUTE, 1, 238, 0},                    // master mute
    {ID_INPUT_SOURCE, 1, 240, 0},                   // input source list
    {ID_LEVEL_LIST, 1, 240, 0},                     // level list
    {ID_SETTINGS_MENU, 1, 766, 0},                  // settings
    {ID_PRESET_MENU, 1, 771, 0},                    // presets
    {ID_LINK_PAIRS, 1, 767, 0},                     // link
    {ID_MIXER, 1, 773, 0},                          // mixer
    {ID_MINIMIZE, 1, 444, 0},                       // minimise
    {ID_CLOSE, 1, 446, 0},                          // close
    {ID_SELECT_FIRST, SELECT_BUTTONS, 656, 1},      // channel select
    {ID_MUTE_FIRST, OUTPUT_COUNT, 235, 0},          // mutes
    {ID_POLARITY_FIRST, OUTPUT_COUNT, 3320, 0},     // polarity
    {ID_GAIN_SLIDER_FIRST, OUTPUT_COUNT, 283, 0},   // gain sliders' channels
    {ID_EXTRA_SLIDER_FIRST, EXTRA_LEVELS, 764, 0},  // extra levels' channels
    {ID_CURVE_FIRST, CURVE_BUTTONS, 684, 0},        // curve buttons
    {ID_HPF_FAMILY, 4, 240, 0},                     // crossover family and slope lists
    {ID_EQ_RESET, 1, 553, 0},                       // EQ reset
    {ID_ALL_BYPASS, 1, 549, 0},                     // all bypass
    {ID_UNIT_MS, 3, 686, 0},                        // delay units
};

// The tweeter places of the car picture; the other speakers wear the cone.
bool IsTweeterPlace(int id)
{
    const int k = id - ID_PICTURE_FIRST;
    return k == 0 || k == 1 || k == 6 || k == 9 || k == 17;
}

}  // namespace

int FormFaceId(int id)
{
    if (id >= ID_PICTURE_FIRST && id < ID_PICTURE_FIRST + SPEAKER_POSITIONS)
        return IsTweeterPlace(id) ? 434 : 432;
    for (const FaceRun& run : FACES)
        if (id >= run.first && id < run.first + run.count)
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
