/*
 * Checks how one queued item is cut into HID reports and how the queue owns, orders and frees its
 * items. An item keeps a send offset that NextReport advances and a rewind sets back, so the same
 * frame can go out again. The batch end marks are read through that offset over USB, which makes
 * the global connection type part of the state under test. The last case runs a producer thread
 * against a draining loop that holds the communication lock for each item it handles.
 */
#include "link/FrameBuilder.h"
#include "link/SendDataQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// An item whose frame bytes are 1, 2, 3, ... so that every report shows where it came from.
std::unique_ptr<CSendData> NumberedItem(int length)
{
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(length), 0);
    // The byte cast wraps at 256, so byte 313 of a long frame reads 57 and byte 400 reads 144;
    // expectations past 255 need the same cast.
    for (int i = 0; i < length; ++i)
        frame[std::size_t(i)] = std::uint8_t(i + 1);
    auto item = std::make_unique<CSendData>();
    item->SetFrame(std::move(frame));
    return item;
}

// Counts its own destruction, to see who frees the items.
struct Tracked : CSendData {
    // The counter is held by reference and must outlive the item, because it is written during
    // destruction.
    explicit Tracked(int& count) : m_Count(count) {}
    ~Tracked() { ++m_Count; }
    int& m_Count;
};

TEST(SendData, ShortFrameGoesOutAsOneReport)
{
    HidReport report;
    // The filler shows that NextReport clears the tail itself: bytes 25 and up must come back as
    // 0, not 0xCC.
    report.fill(0xCC);
    auto item = NumberedItem(24);
    ASSERT_EQ(item->NextReport(report), 1);
    EXPECT_EQ(report[0], 0);
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(report[std::size_t(i)], i) << "byte " << i;
    for (int i = 25; i < HID_REPORT_SIZE; ++i)
        ASSERT_EQ(report[std::size_t(i)], 0) << "byte " << i;
    EXPECT_EQ(item->GetSendOffset(), 24);

    report.fill(0xCC);
    EXPECT_EQ(item->NextReport(report), 0);
    EXPECT_EQ(report[1], 0xCC) << "nothing left: the report is untouched";
}

TEST(SendData, LargestFrameFillsOneReportExactly)
{
    HidReport report{};
    auto item = NumberedItem(FRAME_MAX_SIZE);
    ASSERT_EQ(item->NextReport(report), 1);
    EXPECT_EQ(report[312], std::uint8_t(312));
    EXPECT_EQ(item->NextReport(report), 0);
}

TEST(SendData, LongerFrameIsCutInto312ByteReports)
{
    HidReport report{};
    auto item = NumberedItem(400);
    ASSERT_EQ(item->NextReport(report), 1);
    ASSERT_EQ(item->NextReport(report), 1);
    // The first report took bytes 1 to 312, so the second starts with 313 at position 1, after the
    // leading zero byte. The remaining 400 - 312 = 88 bytes end at position 88, and 89 is padding.
    EXPECT_EQ(report[1], std::uint8_t(313));
    EXPECT_EQ(report[88], std::uint8_t(400));
    EXPECT_EQ(report[89], 0);
    EXPECT_EQ(item->NextReport(report), 0);
}

TEST(SendData, LengthNeverExceedsTheFrame)
{
    auto item = NumberedItem(24);
    // Lengths are clamped at both ends: 500 falls back to the 24 bytes the frame holds, and -3
    // becomes 0.
    item->SetLength(500);
    EXPECT_EQ(item->GetLength(), 24);
    item->SetLength(-3);
    EXPECT_EQ(item->GetLength(), 0);
    CSendData empty;
    HidReport report{};
    EXPECT_EQ(empty.NextReport(report), 0);
}

TEST(SendData, BatchEndMarksWaitForTheWholeFrameOverUsb)
{
    g_nConnectType = CONNECT_USB;
    HidReport report{};
    auto item = NumberedItem(400);
    item->SetReadBatchEnd(1);
    item->SetWriteBatchEnd(1);
    EXPECT_EQ(item->HasMoreToSend(), 1);
    EXPECT_EQ(item->IsReadBatchEnd(), 0);
    EXPECT_EQ(item->IsWriteBatchEnd(), 0);
    // One report sends 312 of the 400 bytes, so the marks stay hidden; the second finishes the
    // frame and reveals them.
    item->NextReport(report);
    EXPECT_EQ(item->IsReadBatchEnd(), 0);
    item->NextReport(report);
    EXPECT_EQ(item->HasMoreToSend(), 0);
    EXPECT_EQ(item->IsReadBatchEnd(), 1);
    EXPECT_EQ(item->IsWriteBatchEnd(), 1);

    // The other links report their own flags whatever the offset says.
    g_nConnectType = CONNECT_COM;
    item->Rewind();
    item->SetSendWhole(0);
    EXPECT_EQ(item->HasMoreToSend(), 0);
    EXPECT_EQ(item->IsReadBatchEnd(), 1);
    // The connection type is global and would carry over into later tests. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when one fails.
    g_nConnectType = CONNECT_USB;
}

TEST(SendQueue, HeadGoesOutAgainAfterRewind)
{
    CSendDataQueue queue;
    queue.Add(BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0));
    CSendData* head = queue.GetHead();
    ASSERT_NE(head, nullptr);
    HidReport first{}, again{};
    ASSERT_EQ(head->NextReport(first), 1);
    EXPECT_EQ(head->NextReport(again), 0);
    queue.RewindHead();
    ASSERT_EQ(head->NextReport(again), 1);
    EXPECT_EQ(again, first);
}

TEST(SendQueue, FirstInFirstOut)
{
    CSendDataQueue queue;
    auto a = NumberedItem(10);
    auto b = NumberedItem(20);
    // The raw pointers are taken before the moves, which leave a and b null.
    CSendData* pa = a.get();
    CSendData* pb = b.get();
    queue.Add(std::move(a));
    queue.Add(std::move(b));
    queue.Add(nullptr);  // ignored
    EXPECT_EQ(queue.GetCount(), 2);
    EXPECT_EQ(queue.GetHead(), pa);
    queue.RemoveHead();
    EXPECT_EQ(queue.GetHead(), pb);
    queue.RemoveHead();
    EXPECT_EQ(queue.GetHead(), nullptr);
    EXPECT_EQ(queue.GetCount(), 0);
}

TEST(SendQueue, EmptyQueueOperationsChangeNothing)
{
    CSendDataQueue queue;
    queue.RemoveHead();
    queue.RewindHead();
    queue.RemoveAll();
    EXPECT_EQ(queue.GetCount(), 0);
    EXPECT_EQ(queue.GetHead(), nullptr);
}

TEST(SendQueue, QueueFreesItsItems)
{
    // Declared outside the block so that it outlives the queue, whose destructor still adds the
    // last two: 1, then 5, then 7.
    int freed = 0;
    {
        CSendDataQueue queue;
        for (int i = 0; i < 5; ++i)
            queue.Add(std::make_unique<Tracked>(freed));
        queue.RemoveHead();
        EXPECT_EQ(freed, 1);
        queue.RemoveAll();
        EXPECT_EQ(freed, 5);
        EXPECT_EQ(queue.GetCount(), 0);
        queue.Add(std::make_unique<Tracked>(freed));
        queue.Add(std::make_unique<Tracked>(freed));
    }
    EXPECT_EQ(freed, 7) << "items still queued go with the queue";
}

TEST(SendQueue, TwoThreadsQueueAndDrainSafely)
{
    CSendDataQueue queue;
    constexpr int kItems = 2000;
    constexpr int kOutputItems = 37;
    std::atomic<bool> produced{false};
    std::thread producer([&] {
        for (int i = 0; i < kItems; ++i)
            queue.Add(BuildItemFrame(TYPE_OUTPUT, i % OUTPUT_COUNT, i % kOutputItems));
        produced = true;
    });
    // The items come out in the order they went in; a lost item ends the wait
    // once the producer is done instead of spinning for ever.
    int drained = 0;
    HidReport report{};
    while (drained < kItems) {
        // Read before the head is looked at. If the flag were read after an empty result, the
        // producer could add its last item and set the flag in between, and the loop would stop
        // with that item still queued.
        const bool last = produced;
        CommLock lock(g_csComm);  // as a transaction: the head cannot change while in flight
        CSendData* head = queue.GetHead();
        if (head == nullptr) {
            if (last)
                break;
            continue;
        }
        // No early return here: the producer thread must still be joined.
        const bool inOrder = head->NextReport(report) == 1 && report[1 + FRM_CHANNEL] == drained % OUTPUT_COUNT &&
                             report[1 + FRM_INDEX] == drained % kOutputItems;
        if (!inOrder) {
            ADD_FAILURE() << "item " << drained << " is out of order";
            break;
        }
        while (head->NextReport(report)) {
        }
        // The item is freed here, so head must not be used afterwards.
        queue.RemoveHead();
        ++drained;
    }
    // Joined before the locals go, since the thread uses them by reference and destroying a
    // joinable std::thread ends the program.
    producer.join();
    EXPECT_EQ(drained, kItems);
    EXPECT_EQ(queue.GetCount(), 0);
}

}  // namespace
