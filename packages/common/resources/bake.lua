-- Read by the asset bake tool: the textures of this package are left out of the bake.
Bake.push({
    { match = Pattern.TEXTURE, actions = { Action.ignore } },
})
