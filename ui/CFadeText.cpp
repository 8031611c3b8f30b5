/*
 * Builds an endless pulse at start by chaining two fades on the sequence manager made at awake.
 */
#include "ui/CFadeText.h"

#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"

void CFadeText::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CFadeText::OnStart() {
    platform::Label* label = object().GetComponent<platform::Label>();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!label || !mgr) return;
    CTweenExPtr down = CTweenSafe::SafeDOFade(label, minAlpha, 1.0f);
    CTweenExPtr up = CTweenSafe::SafeDOFade(label, maxAlpha, 1.0f);
    // The down fade comes first: with the defaults, a label starting at alpha 1 reaches 0 after
    // one second and 1 again after two.
    mgr->Auto()->Append(down)->Append(up)->SetLoops(-1, 0);
}

PLATFORM_COMPONENT(CFadeText, "CFadeText", t.Field("minAlpha", &CFadeText::minAlpha);
                   t.Field("maxAlpha", &CFadeText::maxAlpha));
PLATFORM_COMPONENT(CText, "CText", (void)t);
