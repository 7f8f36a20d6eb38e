// The two progress bars in their windows: what they paint for a reading, in both
// languages, and a worker thread moving a bar through the link's progress sink while the
// user-interface thread shows it.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>

#include "controls/GradientProgressCtrl.h"
#include "controls/MyProgressCtrl.h"
#include "controls/SkinPanel.h"
#include "dialogs/ProgressSinkAdapter.h"
#include "gui/FakeControlClock.h"
#include "gui/GuiSupport.h"
#include "model/SharedDefine.h"

namespace {

// Columns of row y, from the left, that are the colour.
int RunOf(const wxImage& image, int y, const wxColour& colour)
{
    // Stops at the first pixel of another colour: 0 means the row does not start with the colour,
    // and the image width means the whole row has it.
    int x = 0;
    while (x < image.GetWidth() && PixelOf(image, x, y) == colour)
        ++x;
    return x;
}

// Detects text. A pixel counts only when all three channels are below 80, which leaves out white
// and the green fill, whose red is 113 and green 210.
int DarkPixels(const wxImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            dark += image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
    return dark;
}

const wxColour kGreen(113, 210, 49);

class ProgressBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bars", wxPoint(0, 0), wxSize(400, 200));
        panel = new CSkinPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 200));
        gradient = new CGradientProgressCtrl(panel, 1414, wxPoint(10, 10), wxSize(300, 20));
        // Made larger than its 303 x 25 pictures, so a margin remains in which the parent must
        // show through.
        bitmap = new CMyProgressCtrl(panel, wxID_ANY, wxPoint(10, 50), wxSize(320, 30));
        bitmap->SetBackBitmap(411);
        bitmap->SetFillBitmap(410);
        // The language is a global shared with other tests, so it is saved here and put back in
        // TearDown.
        savedChinese = g_bChinese;
        g_bChinese = 0;
    }
    void TearDown() override
    {
        g_bChinese = savedChinese;
        // Destroying the frame takes the panel and both bars with it. A top-level window is
        // deleted later, from the event loop, so the pump keeps it from lingering into the next
        // test.
        frame->Destroy();
        PumpUntilNoWindows();
    }
    // Sets the range before the position, so the position is read against the new limits.
    wxImage Gradient(int lower, int upper, int position, bool percent = true)
    {
        gradient->ShowPercent(percent);
        gradient->SetRange(lower, upper);
        gradient->SetPos(position);
        return gradient->RenderToBitmap().ConvertToImage();
    }

    wxFrame* frame = nullptr;
    CSkinPanel* panel = nullptr;
    CGradientProgressCtrl* gradient = nullptr;
    CMyProgressCtrl* bitmap = nullptr;
    int savedChinese = 0;
};

TEST_F(ProgressBarTest, GradientBarAtZeroIsEmptyAndWhiteWithoutText)
{
    const wxImage image = Gradient(0, 100, 0);
    EXPECT_EQ(RunOf(image, 1, *wxWHITE), 300);
    EXPECT_EQ(DarkPixels(image), 0);
}

TEST_F(ProgressBarTest, GradientBarFillsToItsLengthWithThePercentageOverIt)
{
    const wxImage half = Gradient(0, 100, 45);
    // The plain share of 300 columns would be 135; the painted run is expected to be 137.
    EXPECT_EQ(RunOf(half, 1, kGreen), 137);
    EXPECT_EQ(PixelOf(half, 299, 1), *wxWHITE);
    EXPECT_GT(DarkPixels(half), 20);  // "Complete 45 %"

    // A position of 250 in a range up to 100 fills the bar and no more. With the percentage off,
    // no dark pixel may remain.
    const wxImage full = Gradient(0, 100, 250, false);
    EXPECT_EQ(RunOf(full, 1, kGreen), 300);
    EXPECT_EQ(DarkPixels(full), 0);
}

TEST_F(ProgressBarTest, GradientBarTextFollowsTheLanguage)
{
    const wxImage english = Gradient(0, 3, 1);
    // Only the language changes between the two pictures, so a different count of dark pixels must
    // come from the text.
    g_bChinese = 1;
    const wxImage chinese = Gradient(0, 3, 1);
    EXPECT_GT(DarkPixels(english), 20);
    EXPECT_GT(DarkPixels(chinese), 20);
    EXPECT_NE(DarkPixels(english), DarkPixels(chinese));
}

TEST_F(ProgressBarTest, AnEmptyRangeShowsNoFill)
{
    // With equal limits a share would mean dividing by zero; the bar must stay empty instead, also
    // when the limits are not 0.
    EXPECT_EQ(RunOf(Gradient(0, 0, 0), 1, *wxWHITE), 300);
    EXPECT_EQ(RunOf(Gradient(5, 5, 5), 1, *wxWHITE), 300);
    bitmap->SetRange(0, 0);
    bitmap->SetPos(3);
    const wxImage image = bitmap->RenderToBitmap().ConvertToImage();
    EXPECT_LT(PixelOf(image, 100, 12).Red(), 40);  // the black track, no red
}

TEST_F(ProgressBarTest, BitmapBarShowsItsShareOfTheFillPicture)
{
    bitmap->SetRange(0, 54);
    bitmap->SetPos(27);
    const wxImage image = bitmap->RenderToBitmap().ConvertToImage();
    const int y = 12;
    EXPECT_GT(PixelOf(image, 140, y).Red(), 150);  // fill
    EXPECT_GT(PixelOf(image, 149, y).Red(), 150);
    // Half of 303 columns is 151.5, cut to 151, so columns 0 to 150 are fill: 149 lies just inside
    // and 152 just outside.
    EXPECT_LT(PixelOf(image, 152, y).Red(), 40);  // track: 151 columns of fill
    EXPECT_LT(PixelOf(image, 300, y).Red(), 40);
    // Past the 303 x 25 pictures the parent shows through.
    EXPECT_EQ(PixelOf(image, 310, y), PixelOf(image, 310, 28));
}

TEST_F(ProgressBarTest, AWorkerThreadsPositionsReachTheBarInOrder)
{
    constexpr int N = 400;
    CProgressSinkAdapter sink(gradient->Store());
    sink.SetRange(0, N);
    // Touched only by the user-interface thread, so it needs no lock; only the store and the flag
    // are shared.
    std::vector<int> shown;
    std::atomic<bool> done{false};
    // The worker writes only the store: no toolkit call.
    std::thread worker([&] {
        for (int position = 1; position <= N; ++position) {
            sink.SetPos(position);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Set after the last position, so once it is seen N has been written and only the bar
        // still has to catch up.
        done = true;
    });
    frame->Show();
    PumpUntil(
        [&] {
            const int now = gradient->Shown().position;
            // Records changes only, since the pump asks far more often than the bar moves. Skipped
            // positions are fine, a step back is not.
            if (shown.empty() || shown.back() != now)
                shown.push_back(now);
            return done && now == N;
        },
        20000);
    // Joined before the first ASSERT: returning with a joinable thread would end the whole
    // program.
    worker.join();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), N);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.size(), 2u);  // moved while the worker ran, not only at its end
}

TEST(ProgressBarTimer, RestsWhileNothingMovesAndWakesAtAnotherThreadsWrite)
{
    // Stands before the bar is made, so the bar's timer runs on the fake clock and moves only when
    // the test advances it.
    ScopedFakeControlClock fake;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bar", wxPoint(0, 0), wxSize(400, 100));
    auto* bar = new CGradientProgressCtrl(frame, 1414, wxPoint(10, 10), wxSize(300, 20));
    bar->SetRange(0, 100);
    PumpEvents(20);
    // After QUIET_POLLS polls without a change the bar stops its timer.
    fake.clock.Advance(CProgressBarBase::QUIET_POLLS * CProgressBarBase::POLL_MS);
    EXPECT_FALSE(bar->IsPolling()) << "a bar that does not move keeps its timer running";
    EXPECT_EQ(fake.clock.RunningTimers(), 0);

    CProgressSinkAdapter sink(bar->Store());
    std::thread([&] { sink.SetPos(30); }).join();
    // The timer is at rest, so advancing the clock would not help; the write has to wake the bar
    // through the event loop, which is pumped here.
    PumpUntil([&] { return bar->IsPolling(); }, 2000);
    EXPECT_TRUE(bar->IsPolling()) << "the write did not wake the bar";
    EXPECT_EQ(bar->Shown().position, 30);
    std::thread([&] { sink.SetPos(60); }).join();
    // The bar is polling again, so a single period is enough to pick up the second write.
    fake.clock.Advance(CProgressBarBase::POLL_MS);
    EXPECT_EQ(bar->Shown().position, 60);
    fake.clock.Advance(CProgressBarBase::QUIET_POLLS * CProgressBarBase::POLL_MS);
    EXPECT_FALSE(bar->IsPolling());
    frame->Destroy();
    PumpUntilNoWindows();
}

}  // namespace
