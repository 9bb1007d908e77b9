-- The tour: a garden with a lantern to the left and a gate to the right. Look at the lantern, and then at the gate.
--
--     storyplayer play examples/tour                                     in a window: drag the mouse to look around
--     storyplayer play examples/tour --input examples/tour/walk.jsonl    or let a script do the looking
--
-- The player runs this module. Together the modules fill `def`, the definition tree; nothing here runs during the story.

require "objects" -- what there is
require "states" -- what happens
require "story" -- the camera, the picture, and which state machines run
