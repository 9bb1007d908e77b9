-- Created on Wed Aug 22 2018 by storyrt using Authoring Tools 1.10.20180419

def.audioclips = {}
def.audioemitters = {}
def.audiooccluders = {}
