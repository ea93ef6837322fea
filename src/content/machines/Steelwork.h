#pragma once

#include "content/props/Model.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"

/// What all machines are put together from.
namespace Vrell::Content::Steelwork {

constexpr Engine::Color kYellow = Engine::Color::Hex(0xF5B71C);
constexpr Engine::Color kDark = Engine::Color::Hex(0x2B2F36);
constexpr Engine::Color kGrey = Engine::Color::Hex(0x8A929C);
constexpr Engine::Color kPale = Engine::Color::Hex(0xE6EAEE);
constexpr Engine::Color kConcrete = Engine::Color::Hex(0xB4B2AA);

/// A new child that may move. It gets its shape only in a run that draws.
Engine::SceneObject& AddPart(Engine::SceneObject& parent, std::string name, const Engine::Vec3& position,
                             const Model::Shape& shape);

/// A source that is heard from as far away as a crane's camera hangs.
Engine::AudioSource& AddSpeaker(Engine::SceneObject& parent, Sound sound);
/// A new child that plays the loop whenever it is active, which at first it is not.
Engine::SceneObject& AddLoop(Engine::SceneObject& parent, Sound sound);
/// Plays the loop while the part moves, turns or stretches against its parent.
void SoundWhileMoving(Engine::SceneObject& part, Sound sound, float pitch = 1);

/// Chords through the corners of `section`, which are offsets from both ends, braced in a zigzag.
void Lattice(MeshBuilder& mesh, const Engine::Vec3& from, const Engine::Vec3& to, const Points& section, int bays,
             float chord);
/// A beam in yellow and black.
void WarningBeam(MeshBuilder& mesh, const Engine::Vec3& from, const Engine::Vec3& to, const Engine::Vec2& thickness);
/// Along a line on the floor.
void Handrail(MeshBuilder& mesh, const Engine::Vec3& from, const Engine::Vec3& to);
/// Upright, with its rungs along X.
void Ladder(MeshBuilder& mesh, const Engine::Vec3& foot, float height);
/// An operator's cab with windows all round, standing on `foot`. It leaves the builder matte.
void Cabin(MeshBuilder& mesh, const Engine::Vec3& foot, const Engine::Color& color);
/// A rope drum with its axle along X.
void Drum(MeshBuilder& mesh, const Engine::Vec3& centre, float radius, float width);

}  // namespace Vrell::Content::Steelwork
