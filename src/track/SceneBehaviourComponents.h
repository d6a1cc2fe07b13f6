#pragma once
// Makes the small scene behaviours known to templates by name ("Delay", "RotateSimple", "FollowTarget",
// "UVMover", "RobotFace", ...). SceneryComponents::Register calls it; calling it again is harmless.
class SceneBehaviourComponents {
public:
    static void Register();
};
