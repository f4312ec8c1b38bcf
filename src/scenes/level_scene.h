#pragma once
// The "Level" scene, where every battle is fought, and the pieces the development skirmish
// shares with it.
namespace kw {

class Camera;
class ContentCatalog;
class EnemyAI;
class EnemySpawner;
class LevelManager;
class PlayerSpawner;

// What a battle scene holds besides its battlefield: the camera with its controller, the
// weather, the targeting registry, the two win lines, the interface and the level manager with
// its spawner, and the enemy's command (its AI and its wave spawner).
// Created in this order inside the scene's build; the level manager sets itself up when the
// build ends, so the caller configures it first.
struct BattleScene {
  Camera& camera;
  LevelManager& levelManager;
  PlayerSpawner& playerSpawner;
  EnemyAI& enemyAI;
  EnemySpawner& enemySpawner;
};
// It starts the battle's random streams afresh (StartBattleRandom), so a builder that places
// units calls it before anything of the battle draws a number: units draw when they wake, after
// the build.
BattleScene BuildBattleScene();

// The battle of GameManager.SelectedLevel (a campaign level or the sandbox's).
void BuildLevelScene();

}  // namespace kw
