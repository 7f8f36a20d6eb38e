#include "app/Carvela.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <wx/intl.h>
#include <wx/sysopt.h>
#include <wx/window.h>

#include "app/CarvelaView.h"
#include "app/ChildFrm.h"
#include "app/MainFrm.h"
#include "app/ModalLoops.h"
#include "app/MsgBox.h"
#include "app/SettingsFile.h"
#include "app/SystemLinkPlatform.h"
#include "app/TerminationSignals.h"
#include "link/LinkGlobals.h"
#include "model/CarvelaDoc.h"
#include "model/SharedDefine.h"
#include "res/SharedObjects.h"

namespace {

const char* const PROFILE_KEY = "Local AppWizard-Generated Applications";
const char* const RECENT_FILE_SECTION = "/Recent File List";
constexpr int RECENT_FILE_COUNT = 4;

const char* const REGISTRATION_SWITCHES[] = {"UnregServer", "RegServer"};

// Windows locale ids; only Chinese (PRC) changes what the program shows.
constexpr std::uint32_t LCID_CHINESE_PRC = 2052;
constexpr std::uint32_t LCID_ENGLISH_US = 1033;

std::uint32_t SystemLocaleId()
{
    const int language = wxLocale::GetSystemLanguage();
    return language == wxLANGUAGE_CHINESE_CHINA ? LCID_CHINESE_PRC : LCID_ENGLISH_US;
}

}  // namespace

CCarvelaApp::CCarvelaApp() : m_pModalLoops(std::make_unique<CModalLoops>()) {}
CCarvelaApp::~CCarvelaApp() = default;

bool CCarvelaApp::HasRegistrationSwitch(const wxString& commandLine)
{
    for (size_t i = 0; i < commandLine.length(); ++i) {
        const wxUniChar c = commandLine[i];
        if (c != '-' && c != '/')
            continue;
        const wxString rest = commandLine.Mid(i + 1);
        for (const char* name : REGISTRATION_SWITCHES)
            if (rest.IsSameAs(name, false))
                return true;
    }
    return false;
}

wxString CCarvelaApp::JoinArguments(const wxArrayString& arguments)
{
    return wxJoin(arguments, ' ', '\0');
}

bool CCarvelaApp::Initialize(int& argCount, wxChar** argValues)
{
    LeaveOutOpenGl();
    return wxApp::Initialize(argCount, argValues);
}

void CCarvelaApp::LeaveOutOpenGl()
{
#if defined(__WXGTK__)
    // Nothing here draws through OpenGL, yet GDK opens the OpenGL driver as it connects
    // to the display, to choose visuals for it: on a software renderer that was most of a
    // bare window's start (80 ms) and 50 MB of memory. A choice the user made stays.
    ::setenv("GDK_GL", "disable", 0);
#endif
}

bool CCarvelaApp::OnInit()
{
    // The base class's command-line parsing is left out on purpose: no argument but the
    // registration switches means anything, and none may stop the program.
    wxArrayString arguments;
    for (int i = 1; i < argc; ++i)
        arguments.Add(argv[i]);
    return InitInstance(JoinArguments(arguments));
}

int CCarvelaApp::OnRun()
{
    return m_bEndAtOnce ? 0 : wxApp::OnRun();
}

int CCarvelaApp::OnExit()
{
    ExitInstance();
    return wxApp::OnExit();
}

bool CCarvelaApp::InitInstance(const wxString& commandLine)
{
    m_bEndAtOnce = HasRegistrationSwitch(commandLine);
    if (m_bEndAtOnce)
        return true;

    SetAppName(APP_TITLE);
    OpenSettings();
    SendIdleAndUpdateUiOnlyWhereAsked();
    ReadWindowVariantOnce();

    // English, page 3, output 0, fresh images, the link closed: the same reset as every
    // test's.
    ResetProgramState();
    g_lcidSystem = SystemLocaleId();
    using Clock = std::chrono::steady_clock;
    g_liPerfFreq = Clock::period::den / Clock::period::num;

    CreateSharedObjects();
    SetNoticeFunction(ShowProgramMessage);
    WatchTerminationSignals();

    CCarvelaDoc* document = OpenNewDocument();
    m_pMainFrame = new CMainFrame();
    SetTopWindow(m_pMainFrame);
    CCarvelaView* view = m_pMainFrame->CreateChildFrame(*document, LinkPlatform())->GetView();
    view->OnInitialUpdate();
    m_pMainFrame->Show();
    m_pMainFrame->MaximizeChildFrame();
    return true;
}

int CCarvelaApp::ExitInstance()
{
    m_pTerminationSignals.reset();
    SetNoticeFunction(nullptr);
    ReleaseSharedObjects();
    CloseSettings();
    m_pMainFrame = nullptr;
    m_pDocument.reset();
    return 0;
}

void CCarvelaApp::SendIdleAndUpdateUiOnlyWhereAsked()
{
    // By default every idle pass of the event loop sends an idle and an update-UI event to
    // each of the form's hundreds of windows, and nothing here handles either: the passes
    // cost a tenth of the processor in the form's first second. Windows that come to need
    // them ask with wxWS_EX_PROCESS_IDLE / wxWS_EX_PROCESS_UI_UPDATES; the toolkit's own
    // idle work for each window runs all the same.
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
}

void CCarvelaApp::ReadWindowVariantOnce()
{
    // Every window the toolkit makes asks for this option, and one never set is looked up
    // in the environment under two names each time: a thousand windows spent milliseconds
    // on it. Set to what the environment says, it is found at once and means the same.
    wxSystemOptions::SetOption(wxWINDOW_DEFAULT_VARIANT, wxSystemOptions::GetOption(wxWINDOW_DEFAULT_VARIANT));
}

CCarvelaDoc* CCarvelaApp::OpenNewDocument()
{
    m_pDocument = std::make_unique<CCarvelaDoc>();
    m_pDocument->OnNewDocument();
    return m_pDocument.get();
}

ILinkPlatform& CCarvelaApp::LinkPlatform()
{
    if (m_pLinkPlatform)
        return *m_pLinkPlatform;
    if (!m_pSystemPlatform)
        m_pSystemPlatform = std::make_unique<CSystemLinkPlatform>();
    return *m_pSystemPlatform;
}

void CCarvelaApp::WatchTerminationSignals()
{
    // The earlier watcher goes first: only one may own the signals at a time.
    m_pTerminationSignals.reset();
    m_pTerminationSignals = std::make_unique<CTerminationSignals>([this](int /*signalNumber*/) {
        // On the watcher thread: the close itself runs on the user-interface thread.
        CallAfter([this] { OnTerminationSignal(); });
    });
}

void CCarvelaApp::OnTerminationSignal()
{
    // A session that ends waits for no one to answer a box: the boxes and dialogs that
    // are up end as their Cancel would. Each still has the handler that opened it below
    // it, using the view, so the close runs once the last one has ended and its handler
    // has returned.
    if (m_pModalLoops->IsModalLoopRunning()) {
        m_pModalLoops->CancelModalLoops([this] { OnTerminationSignal(); });
        return;
    }
    // A signal that comes while the close runs, or after the view has gone, finds
    // nothing more to do.
    if (g_pMainView && !g_pMainView->m_bClosing)
        g_pMainView->OnCloseButton();
}

void CCarvelaApp::OpenSettings()
{
    CSettingsFile* config = CSettingsFile::Open(APP_TITLE, PROFILE_KEY).release();
    delete wxConfigBase::Set(config);
    m_recentFiles.clear();
    for (int i = 1; i <= RECENT_FILE_COUNT; ++i) {
        wxString path;
        if (config->Read(wxString::Format("%s/File%d", RECENT_FILE_SECTION, i), &path) && !path.empty())
            m_recentFiles.Add(path);
    }
    m_bSettingsOpen = true;
}

void CCarvelaApp::CloseSettings()
{
    if (!m_bSettingsOpen)
        return;
    // Nothing in the program adds to the recent-file list, so there is nothing to write
    // back, and a profile that never existed is not created.
    delete wxConfigBase::Set(nullptr);
    m_bSettingsOpen = false;
}
