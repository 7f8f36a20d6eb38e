#pragma once
// The main form's control ids by name, beside its control map (FormMap.cpp), which places
// them: every control the form binds has its name here and nowhere else, and so do the
// notify ids its drop lists report with. Rows of like controls are a first id and a count;
// the control of row k has the first id + k.

#include "res/OutputDlgMap.h"

// ---- top bar ----
constexpr int ID_CONNECT = 1413;
constexpr int ID_MASTER_EDIT = 2225;
constexpr int ID_MASTER_SPIN = 2226;
constexpr int ID_MASTER_SLIDER = 2227;
constexpr int ID_MASTER_MUTE = 2280;
constexpr int ID_INPUT_SOURCE = 2400;
constexpr int ID_LEVEL_LIST = 3416;
constexpr int ID_SETTINGS_MENU = 2065;
constexpr int ID_PRESET_MENU = 3415;
constexpr int ID_LINK_PAIRS = 2247;
constexpr int ID_MIXER = 3418;
constexpr int ID_MINIMIZE = 2282;
constexpr int ID_CLOSE = 2281;

// ---- channel strips: rows of one control a strip, eight long (one an output) unless said ----
constexpr int SELECT_BUTTONS = 12;  // strips 8..11 have no output
constexpr int ID_SELECT_FIRST = 6703;
constexpr int ID_MUTE_FIRST = 6052;
constexpr int ID_POLARITY_FIRST = 1944;
constexpr int ID_GAIN_EDIT_FIRST = 8630;
constexpr int ID_GAIN_SPIN_FIRST = 8610;
constexpr int ID_GAIN_SLIDER_FIRST = 8650;
constexpr int EXTRA_LEVELS = 3;
constexpr int ID_EXTRA_EDIT_FIRST = 8638;
constexpr int ID_EXTRA_SPIN_FIRST = 8618;
constexpr int ID_EXTRA_SLIDER_FIRST = 8658;

// ---- graph and curve buttons ----
constexpr int ID_GRAPH = 1000;
constexpr int CURVE_BUTTONS = 12;
constexpr int ID_CURVE_FIRST = 2103;
constexpr int STRIP_LABELS = 12;
constexpr int VISIBLE_STRIP_LABELS = 7;
constexpr int ID_STRIP_LABEL_FIRST = 2428;

// ---- crossover ----
constexpr int ID_HPF_EDIT = 5500;
constexpr int ID_HPF_SPIN = 5501;
constexpr int ID_LPF_EDIT = 5502;
constexpr int ID_LPF_SPIN = 5503;
constexpr int ID_HPF_FAMILY = 5510;
constexpr int ID_HPF_SLOPE = 5511;
constexpr int ID_LPF_FAMILY = 5512;
constexpr int ID_LPF_SLOPE = 5513;
constexpr int MIN_CROSSOVER_HZ = 20;
constexpr int MAX_CROSSOVER_HZ = 20000;

// ---- equaliser ----
constexpr int ID_EQ_HOST = 1368;
constexpr int ID_EQ_RESET = 2331;
constexpr int ID_ALL_BYPASS = 2388;
constexpr int ID_PANEL_ALL_BYPASS = 2299;
constexpr int ID_EQ_MODE = 2306;
constexpr int ID_GROUP_EQ_RESET = 2228;
// The EQ panel's last band gain edit: Tab from it goes back to the first strip.
constexpr int ID_PANEL_LAST_GAIN = IDC_BAND_GAIN + EQ_BAND_COUNT - 1;

// ---- speaker pictures and delays: one a speaker position ----
constexpr int SPEAKER_POSITIONS = 18;
constexpr int ID_PICTURE_FIRST = 2700;
constexpr int ID_DELAY_EDIT_FIRST = 2580;
constexpr int ID_DELAY_SPIN_FIRST = 2610;
// The last delay edit of the car picture's right column: Tab from it goes to the EQ host.
constexpr int ID_LAST_RIGHT_DELAY = 2585;
constexpr int MAX_DELAY_SAMPLES = 960;
constexpr int ID_UNIT_MS = 2285;
constexpr int ID_UNIT_CM = 2286;
constexpr int ID_UNIT_INCH = 2287;
constexpr int ID_UNIT2_MS = 2307;
constexpr int ID_UNIT2_CM = 2308;
constexpr int ID_UNIT2_INCH = 2309;

// ---- hidden feature controls ----
constexpr int ID_LANGUAGE = 8800;
constexpr int ID_PROGRAM = 8801;  // then system 8802, report 8803, help 8804
constexpr int ID_SYSTEM = 8802;
constexpr int ID_REPORT = 8803;
constexpr int ID_HELP_OPENER = 8804;  // "Quit" in the form's template
constexpr int HIDDEN_OPENERS = 4;
constexpr int ID_PALETTE = 8805;
constexpr int ID_MIXER2 = 8806;
constexpr int ID_DELAY_MANAGER = 2246;
constexpr int ID_LINK_34 = 2248;
constexpr int ID_LINK_56 = 2249;
constexpr int ID_LINK_ALL = 2250;
constexpr int ID_PAIR_12 = 2382;
constexpr int ID_PAIR_34 = 2383;
constexpr int LINK_GROUP_LISTS = 6;  // the link group of outputs 0..5
constexpr int ID_LINK_GROUP_FIRST = 8600;
constexpr int TYPE_BUTTONS = 12;
constexpr int ID_TYPE_FIRST = 3400;  // speaker role of channel 0..11
constexpr int ID_TYPE_RESET = 3417;
constexpr int ROUTING_PLACES = 12;
constexpr int ID_ROUTING_FIRST = 7001;
constexpr int RoutingButtonId(int output, int input)
{
    return ID_ROUTING_FIRST + ROUTING_PLACES * output + input;
}
constexpr int ID_POSITION_FIRST = 2066;  // listening positions 1..4
constexpr int LISTENING_POSITIONS = 4;
constexpr int LAST_LISTENING_POSITION = LISTENING_POSITIONS - 1;
constexpr int ID_SEAT_NAME = 2072;
constexpr int SEAT_DELAYS = 6;  // the delays a listening position shows and steps
constexpr int ID_SEAT_UP_FIRST = 8914;
constexpr int ID_SEAT_DOWN_FIRST = 8920;
constexpr int ID_SEAT_LABEL_FIRST = 8960;
constexpr int ID_MODE_OPEN = 2070;
constexpr int ID_MODE_SAVE = 2071;
constexpr int ID_DELAY_UNIT_LIST = 2064;
// The ten-band rows of the current output: bypass, frequency, Q and gain, each with a spin.
constexpr int TEN_BANDS = 10;
constexpr int ID_ROW_BYPASS = 2321;
constexpr int ID_ROW_FREQ_EDIT = 2332;
constexpr int ID_ROW_Q_EDIT = 2342;
constexpr int ID_ROW_GAIN_EDIT = 1004;
constexpr int ID_ROW_FREQ_SPIN = 2352;
constexpr int ID_ROW_Q_SPIN = 2362;
constexpr int ID_ROW_GAIN_SPIN = 2372;
// The delays of outputs 0..3 in rows of their own.
constexpr int DELAY_ROWS = 4;
constexpr int ID_DELAY_ROW_EDIT_FIRST = 2384;
constexpr int ID_DELAY_ROW_SPIN_FIRST = 8646;
constexpr int ID_PROGRESS = 1414;
constexpr int ID_MODEL_LABEL = 2284;  // the preset label
constexpr int ID_PRESET_NAME = 1002;
constexpr int ID_TITLE_LABEL = 1873;
constexpr int ID_LEVEL_METER = 2399;
// Controls with no role: they exist and show nothing.
constexpr int SPARE_LAMPS = 6;
constexpr int ID_SPARE_LAMP_FIRST = 1404;
constexpr int ID_SPARE_BAR = 2397;
constexpr int ID_POS_NAME = 1483;
constexpr int ID_SPARE_STATIC = 1970;

// ---- notify ids of the drop lists ----
constexpr int NOTIFY_INPUT_SOURCE = 3965;
constexpr int NOTIFY_LEVEL = 3966;
constexpr int NOTIFY_HPF_FAMILY = 5514;
constexpr int NOTIFY_HPF_SLOPE = 5515;
constexpr int NOTIFY_LPF_FAMILY = 5516;
constexpr int NOTIFY_LPF_SLOPE = 5517;
constexpr int NOTIFY_DELAY_UNIT = 2060;
