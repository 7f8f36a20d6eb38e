#pragma once
// The application object: brings the program up and takes it down.

#include <memory>

#include <wx/app.h>
#include <wx/arrstr.h>

class CCarvelaDoc;
class CMainFrame;
class CModalLoops;
class CTerminationSignals;
class ILinkPlatform;

class CCarvelaApp : public wxApp {
public:
    CCarvelaApp();
    ~CCarvelaApp() override;

    // Brings the toolkit up, without the parts of it the program never uses.
    bool Initialize(int& argCount, wxChar** argValues) override;
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // The whole start-up for the given command line (the arguments after the program's
    // path, joined by spaces). False only when start-up fails; a registration switch
    // returns true with no window, and the program then ends with exit code 0.
    bool InitInstance(const wxString& commandLine);
    // Releases what start-up made; safe after any start-up, also a cut-short one.
    int ExitInstance();

    // True when a "-" or "/" in the command line is followed by exactly "RegServer" or
    // "UnregServer" (any letter case) up to the end of the line.
    static bool HasRegistrationSwitch(const wxString& commandLine);
    static wxString JoinArguments(const wxArrayString& arguments);

    // The platform the next start-up's view runs its link on (not owned; it must outlive
    // that view); null, the program's own: hidapi, udev, wxConfig and the steady clock.
    void SetLinkPlatform(ILinkPlatform* platform) { m_pLinkPlatform = platform; }

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    CCarvelaDoc* GetDocument() const { return m_pDocument.get(); }

private:
    void OpenSettings();
    void CloseSettings();

    static void LeaveOutOpenGl();
    static void SendIdleAndUpdateUiOnlyWhereAsked();
    static void ReadWindowVariantOnce();
    CCarvelaDoc* OpenNewDocument();
    ILinkPlatform& LinkPlatform();
    // A termination signal ends the open boxes and dialogs as their Cancel would, then
    // closes the program as the form's close button does.
    void WatchTerminationSignals();
    void OnTerminationSignal();

    bool m_bEndAtOnce = false;  // a registration switch: end without a window
    bool m_bSettingsOpen = false;
    wxArrayString m_recentFiles;         // the profile's recent-file list
    CMainFrame* m_pMainFrame = nullptr;  // a top-level window: wx owns it
    // The one document; it outlives the view, which is destroyed with the main frame.
    std::unique_ptr<CCarvelaDoc> m_pDocument;
    ILinkPlatform* m_pLinkPlatform = nullptr;
    // The program's own platform, made at the first start-up that needs it and kept to
    // the end, so that it outlives every view.
    std::unique_ptr<ILinkPlatform> m_pSystemPlatform;
    // From start-up to shut-down; outside it a signal has its default effect.
    std::unique_ptr<CTerminationSignals> m_pTerminationSignals;
    // For the whole life of the application object.
    std::unique_ptr<CModalLoops> m_pModalLoops;
};
