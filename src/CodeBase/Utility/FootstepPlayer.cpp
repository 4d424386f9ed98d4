/*
 * Plays a random clip for the floor that the detector reports, with a random pitch for variety.
 * The description registers the settings, the play method by name, and a check of the clip table.
 * Playing relies on the rules of that check: one entry for each floor type, and always one for the
 * default floor.
 */
#include "CodeBase/Utility/FootstepPlayer.h"

#include "CodeBase/Utility/CollectionExtensions.h"

namespace CodeBase::Utility {

void FootstepPlayer::FootstepData::Describe(Type<FootstepData>& type) {
    type.Field("floorType", &FootstepData::floorType).Field("audioClips", &FootstepData::audioClips);
}

void FootstepPlayer::Describe(Type<FootstepPlayer>& type) {
    type.Base<Component>()
        .Field("footstepSource", &FootstepPlayer::footstepSource)
        .Field("floorDetector", &FootstepPlayer::floorDetector)
        .Field("pitch", &FootstepPlayer::pitch)
        .Field("data", &FootstepPlayer::data)
        .Method("PlayFootstepSound", &FootstepPlayer::PlayFootstepSound)
        .Check(&FootstepPlayer::Validate);
}

// Playing takes the first entry that matches, so the clips of a second entry for the same floor
// would never be heard.
void FootstepPlayer::Validate() const {
    for (const FootstepData& entry : data)
        if (std::ranges::count(data, entry.floorType, &FootstepData::floorType) > 1)
            throw Error("Footsteps for {} floors are given twice", EnumName(entry.floorType));
    // Every floor without steps of its own falls back on these, so a step never finds nothing to play.
    if (std::ranges::find(data, FloorType::Default, &FootstepData::floorType) == data.end())
        throw Error("Footsteps for Default floors are missing");
}

void FootstepPlayer::PlayFootstepSound() {
    footstepSource->SetPitch(Random::Range(pitch.x, pitch.y));
    if (!_active)
        return;
    // A floor without an entry, such as Stone when only Default and Wood are listed, uses the
    // Default clips.
    auto entry = std::ranges::find(data, floorDetector->GetFloorType(), &FootstepData::floorType);
    if (entry == data.end())
        entry = std::ranges::find(data, FloorType::Default, &FootstepData::floorType);
    if (entry == data.end())
        throw Error("{} has no footsteps for Default floors", Owner().Path());
    // An empty clip list yields a null pointer here, which must not be dereferenced.
    const Ref<AudioClip>* clip = RandomItem(entry->audioClips);
    footstepSource->PlayOneShot(clip ? *clip : nullptr);
}

} // namespace CodeBase::Utility
