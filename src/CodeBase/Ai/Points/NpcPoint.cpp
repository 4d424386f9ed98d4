/*
 * Lets a designer's events mark the start and end of an NPC's stay at a point, and calls the NPC
 * away to a distraction. Ending work goes through a short delayed task, which `EndWorkPoint`
 * starts for whichever point a variable still holds.
 */
#include "CodeBase/Ai/Points/NpcPoint.h"

#include "CodeBase/Ai/Npc.h"
#include <utility>

namespace CodeBase::Ai {

void NpcPoint::Describe(Type<NpcPoint>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("interactionPoint", &NpcPoint::interactionPoint)
        .Field("interactionClip", &NpcPoint::interactionClip)
        .Field("duration", &NpcPoint::duration)
        .Field("offsetPosition", &NpcPoint::offsetPosition)
        .Field("offsetRotation", &NpcPoint::offsetRotation)
        .Field("startWorkPhrases", &NpcPoint::startWorkPhrases)
        .Field("workPhrases", &NpcPoint::workPhrases)
        .Field("workPhrasesDelay", &NpcPoint::workPhrasesDelay)
        .Field("onStartWork", &NpcPoint::onStartWork)
        .Field("onEndWork", &NpcPoint::onEndWork)
        .Field("isActive", &NpcPoint::isActive)
        .Method("SetActive", &NpcPoint::SetActive);
}

void NpcPoint::EndWork() {
    // The task is its own guard: while it waits, further calls are dropped, and once it is done a
    // new call starts the delay afresh.
    if (_ending.IsDone())
        _ending = RaiseEndOfWork();
}

Task<> NpcPoint::RaiseEndOfWork() {
    co_await Delay(EndWorkDelay);
    onEndWork();
}

void EndWorkPoint(Ref<NpcPoint>& variable) {
    // The variable is emptied before the point is told, so a second call with the same variable
    // finds null and does nothing.
    if (const Ref<NpcPoint> point = std::exchange(variable, nullptr))
        point->EndWork();
}

void NpcPointsList::Describe(Type<NpcPointsList>& type) {
    type.Base<Component>().Field("mainPoint", &NpcPointsList::mainPoint).Field("npcPoints", &NpcPointsList::npcPoints);
}

void NpcDistraction::Describe(Type<NpcDistraction>& type) {
    type.Base<NpcPoint>().Field("npc", &NpcDistraction::npc).Method("Distract", &NpcDistraction::Distract);
}

void NpcDistraction::Distract() {
    // Set before the NPC is called, so that it already reads true during that call.
    _isDistracts = true;
    npc->Distract(*this);
}

} // namespace CodeBase::Ai
