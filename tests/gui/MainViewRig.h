#pragma once
// The program started offline, as it starts for the installer, with its main view: the
// ground of the tests that drive the form.

#include "app/CarvelaView.h"
#include "editing/FormControls.h"
#include "gui/GuiSupport.h"
#include "link/LinkGlobals.h"

class MainViewRig : public AppStartTest {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(Start(""));
        view = g_pMainView;
        ASSERT_NE(view, nullptr);
    }

    template <class Control>
    Control& Get(int id)
    {
        return view->Controls().Get<Control>(id);
    }

    CCarvelaView* view = nullptr;
};
