// The GUI tests run inside the real application object, so that they drive the
// program's own start-up and shut-down; the toolkit is brought up without its main loop.
// Every test starts from the program's reset state (CResetBeforeEachTest).

#include <gmock/gmock.h>
#include <wx/image.h>
#include <wx/init.h>

#include "app/Carvela.h"
#include "gui/GuiSupport.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    wxApp::SetInstance(new CCarvelaApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxInitAllImageHandlers();
    testing::UnitTest::GetInstance()->listeners().Append(new CResetBeforeEachTest);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
