-- Created on Wed Aug 22 2018 by storyrt using Authoring Tools 1.10.20180419

def.actors = def.actors or {}

def.actors.no_networkicon = {
    type = "Actor",
    model = "hearthway:models/no_networkicon.vkd",
    viewFlags = 1,
    viewTags = {"all"},
}

def.actors.progressicon = {
    type = "Actor",
    model = "hearthway:models/progressicon.vkd",
    viewFlags = 1,
    viewTags = {"all"},
    animation = {
        progress = {"hearthway:anims/progressicon_hearthway_progress.vkn", 0, 71, true, false, false},
    },
}
